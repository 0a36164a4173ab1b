#include <array>
#include <string_view>

#include "tools/sounds/Score.h"

namespace tools {
namespace {

constexpr int kStepsPerBar = 8;

struct Bar {
    /// The bass note, then the notes of the chord.
    std::array<float, 4> chord;
    /// A step per character: a hexadecimal degree of the C major scale from middle C, or '.' for a rest.
    std::string_view melody;
};

struct Tune {
    float beatsPerMinute;
    const Instrument& lead;
    /// How hard the drums and the bass push, from 0 to 1.
    float drive;
    std::vector<Bar> bars;
};

constexpr std::array<float, 4> kC{48, 55, 60, 64}, kDm{50, 57, 62, 65}, kEm{40, 55, 59, 64},
    kE{40, 56, 59, 64}, kF{41, 57, 60, 65}, kG{43, 55, 59, 62}, kAm{45, 57, 60, 64};

float PitchOf(char digit) {
    constexpr int kMajorScale[] = {0, 2, 4, 5, 7, 9, 11};
    const int degree = digit <= '9' ? digit - '0' : digit - 'a' + 10;
    return static_cast<float>(60 + 12 * (degree / 7) + kMajorScale[degree % 7]);
}

void PlayBar(Track& track, const Tune& tune, const Bar& bar, float start, float step) {
    constexpr int kArpeggio[kStepsPerBar] = {1, 2, 3, 2, 1, 2, 3, 2};
    for (int voice = 1; voice < 4; ++voice) track.Play(kPad, {start, step * 10, bar.chord[voice], 0.11f});
    for (int i = 0; i < kStepsPerBar; ++i) {
        const float at = start + step * i;
        track.Play(kKeys, {at, step * 2, bar.chord[kArpeggio[i]], i % 2 == 0 ? 0.13f : 0.09f});
        if (bar.melody[i] != '.') track.Play(tune.lead, {at, step * 4, PitchOf(bar.melody[i]), 0.4f});
        if (i == 0 || i == 3 || i == 6 || tune.drive > 0.8f)
            track.Play(kBass, {at, step * 1.8f, bar.chord[0], i == 0 ? 0.4f : 0.26f});
        if (i % 4 == 0) track.Play(kBlip, {at, 0.16f, 50, 0.6f * tune.drive, -22});
        if (i % 4 == 2) track.Noise(at, 0.11f, 0.002f, 2200, 1500, 0.25f * tune.drive);
        track.Noise(at, 0.05f, 0.004f, 6500, 6000, (i % 2 == 0 ? 0.02f : 0.045f) * (0.5f + tune.drive));
    }
}

Track Render(const Tune& tune) {
    const float step = 30 / tune.beatsPerMinute;
    Track track(step * kStepsPerBar * tune.bars.size(), true);
    for (std::size_t i = 0; i < tune.bars.size(); ++i)
        PlayBar(track, tune, tune.bars[i], step * kStepsPerBar * i, step);
    track.Reverberate(0.3f);
    track.Finish(0.8f);
    return track;
}

}  // namespace

Sounds ComposeMusic() {
    // clang-format off
    const Tune ambient{96, kMarimba, 0.35f, {
        {kC, "9..b.98."}, {kAm, "7..5.7.."}, {kF, "5.7.c.b."}, {kG, "8..9.8.."},
        {kC, "9..b.ce."}, {kAm, "c..b.9.."}, {kF, "7.9.8.5."}, {kG, "4...6.8."},
        {kF, "c...a.7."}, {kEm, "b...9.6."}, {kDm, "a.9.8.5."}, {kG, "6..7.8.."}}};
    const Tune boss{132, kKeys, 1, {
        {kAm, "5.57.59."}, {kAm, "8.7.6.7."}, {kF, "5.57.5a."}, {kG, "9.8.6.4."},
        {kAm, "c.c9.cb."}, {kF, "a.9.7.9."}, {kDm, "8.a.8.5."}, {kE, "6..6.9.."}}};
    const Tune lagoon{104, kBell, 0.5f, {
        {kF, "7.9.c..."}, {kG, "b.8.b..."}, {kEm, "9.b.d.b."}, {kAm, "c...9..."},
        {kDm, "a.9.8..."}, {kG, "8.9.b.8."}, {kC, "9..7.4.."}, {kC, "7......."}}};
    const Tune dusk{80, kKeys, 0.15f, {
        {kAm, "9...7.8."}, {kF, "7...5..."}, {kC, "4.7.9.b."}, {kG, "8......."},
        {kAm, "9...b.c."}, {kF, "c.a.9.7."}, {kDm, "8...5.7."}, {kEm, "6...4..."}}};
    // clang-format on
    return {{"music_ambient", Render(ambient)},
            {"music_boss", Render(boss)},
            {"music_zone_lagoon", Render(lagoon)},
            {"music_zone_dusk", Render(dusk)}};
}

}  // namespace tools
