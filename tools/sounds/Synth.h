#pragma once

#include <filesystem>
#include <vector>

namespace tools {

inline constexpr int kSampleRate = 44100;

/// One sine of an instrument: its multiple of the note's frequency, its level, and how many times faster
/// than the note it dies away.
struct Partial {
    float ratio, level, decay;
};

struct Instrument {
    std::vector<Partial> partials;
    /// Seconds to full level.
    float attack;
};

struct Note {
    /// In seconds.
    float start, length;
    /// MIDI numbers: 60 is middle C.
    float pitch;
    float level = 1;
    /// Semitones that the pitch moves by over the note's length.
    float glide = 0;
};

/// A mono sound being put together. In a loop, whatever runs past the end comes back in at the start.
class Track {
public:
    Track(float seconds, bool loops);

    void Play(const Instrument& instrument, const Note& note);
    /// Filtered noise whose centre sweeps between two frequencies, peaking after `attack` seconds.
    void Noise(float start, float length, float attack, float fromHertz, float toHertz, float level);
    /// Adds the echoes of a small room.
    void Reverberate(float amount);
    /// Scales the loudest sample to `peak`, and fades a sound that does not loop out at its end.
    void Finish(float peak);

    bool WriteWav(const std::filesystem::path& file) const;

private:
    void Add(std::size_t index, float value);

    std::vector<float> samples_;
    bool loops_;
};

}  // namespace tools
