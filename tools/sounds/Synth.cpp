#include "tools/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <random>

namespace tools {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
/// How far a note has decayed by its end, in natural-log units.
constexpr float kDecayOverLength = 4;
constexpr float kReleaseSeconds = 0.02f;

std::size_t SampleAt(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// Keeps both ends of a sound at zero, where a step would click.
float Gate(float time, float attack, float length) {
    return std::clamp(std::min(time / attack, (length - time) / kReleaseSeconds), 0.0f, 1.0f);
}

}  // namespace

Track::Track(float seconds, bool loops) : samples_(SampleAt(seconds)), loops_(loops) {}

void Track::Add(std::size_t index, float value) {
    if (loops_ || index < samples_.size()) samples_[index % samples_.size()] += value;
}

void Track::Play(const Instrument& instrument, const Note& note) {
    const std::size_t first = SampleAt(note.start), count = SampleAt(note.length);
    const double glidePerSample = std::exp2(note.glide / 12.0 / count);
    for (const Partial& partial : instrument.partials) {
        double step = kTwoPi * 440 * std::exp2((note.pitch - 69) / 12) * partial.ratio / kSampleRate;
        if (step > kTwoPi * 0.4) continue;
        const double fade = std::exp(-kDecayOverLength * partial.decay / count);
        double phase = 0, level = note.level * partial.level;
        for (std::size_t i = 0; i < count; ++i, phase += step, step *= glidePerSample, level *= fade) {
            const float gate = Gate(static_cast<float>(i) / kSampleRate, instrument.attack, note.length);
            Add(first + i, static_cast<float>(std::sin(phase) * level) * gate);
        }
    }
}

void Track::Noise(float start, float length, float attack, float fromHertz, float toHertz, float level) {
    std::minstd_rand generator(static_cast<unsigned>(SampleAt(start)) + 1);
    float low = 0, band = 0;
    for (std::size_t i = 0, count = SampleAt(length); i < count; ++i) {
        const float time = static_cast<float>(i) / kSampleRate, progress = time / length;
        const float tuning =
            static_cast<float>(kTwoPi) * std::lerp(fromHertz, toHertz, progress) / kSampleRate;
        const float white = 2 * std::generate_canonical<float, 24>(generator) - 1;
        low += tuning * band;
        band += tuning * (white - low - 0.7f * band);
        Add(SampleAt(start) + i, band * level * Gate(time, attack, length) * (1 - progress) * (1 - progress));
    }
}

void Track::Reverberate(float amount) {
    const std::vector<float> dry = samples_;
    for (const float seconds : {0.0437f, 0.0593f, 0.0719f, 0.0971f}) {
        std::vector<float> line(SampleAt(seconds));
        float damped = 0;
        // A loop goes round twice and keeps the second round, which has the first one's tail in it.
        const std::size_t kept = loops_ ? dry.size() : 0;
        for (std::size_t i = 0; i < kept + dry.size(); ++i) {
            float& slot = line[i % line.size()];
            damped = std::lerp(damped, slot, 0.35f);
            slot = dry[i % dry.size()] + 0.68f * damped;
            if (i >= kept) samples_[i - kept] += amount * damped / 2;
        }
    }
}

void Track::Finish(float peak) {
    const float loudest =
        std::abs(*std::ranges::max_element(samples_, {}, [](float sample) { return std::abs(sample); }));
    const std::size_t fadeLength = samples_.size() / 5;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const float fade =
            loops_ ? 1 : std::min(static_cast<float>(samples_.size() - 1 - i) / fadeLength, 1.0f);
        samples_[i] *= fade * peak / loudest;
    }
}

bool Track::WriteWav(const std::filesystem::path& file) const {
    std::string bytes;
    const auto put = [&](std::size_t value, int size) {
        for (int byte = 0; byte < size; ++byte) bytes += static_cast<char>(value >> 8 * byte);
    };
    constexpr int kSampleSize = 2;
    const std::size_t dataSize = samples_.size() * kSampleSize;
    bytes += "RIFF";
    put(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(kSampleRate, 4);
    put(kSampleRate * kSampleSize, 4);
    put(kSampleSize, 2);
    put(8 * kSampleSize, 2);
    bytes += "data";
    put(dataSize, 4);
    for (const float sample : samples_)
        put(static_cast<std::uint16_t>(std::lround(sample * INT16_MAX)), kSampleSize);

    std::ofstream out(file, std::ios::binary);
    return static_cast<bool>(out << bytes << std::flush);
}

}  // namespace tools
