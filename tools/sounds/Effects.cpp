#include "tools/sounds/Score.h"

namespace tools {
namespace {

// Everything with a pitch is in C major, like the music under it.

/// Notes one after another, each left to ring.
Track Run(const Instrument& instrument, const std::vector<float>& pitches, float gap, float ring) {
    Track track(gap * pitches.size() + ring * 1.3f, false);
    for (std::size_t i = 0; i < pitches.size(); ++i) track.Play(instrument, {gap * i, ring, pitches[i]});
    return track;
}

Track Blip(float length, float pitch, float glide) {
    Track track(length * 1.5f, false);
    track.Play(kBlip, {0, length, pitch, 1, glide});
    track.Noise(0, 0.015f, 0.001f, 2500, 1500, 0.3f);
    return track;
}

Track Whoosh() {
    Track track(0.24f, false);
    track.Noise(0, 0.22f, 0.06f, 450, 2200, 1);
    return track;
}

Track Fanfare() {
    Track track = Run(kBell, {72, 76, 79, 84, 79, 84, 88}, 0.095f, 1.1f);
    for (const float pitch : {48, 60, 64, 67, 72}) track.Play(kKeys, {0.57f, 1.3f, pitch, 0.45f});
    return track;
}

Track Sigh() {
    Track track = Run(kKeys, {69, 65, 64}, 0.2f, 0.9f);
    for (const float pitch : {45, 57, 60}) track.Play(kKeys, {0.62f, 1, pitch, 0.7f, -0.6f});
    return track;
}

/// A key springing up off the board: a rising jingle over a bright shimmer.
Track KeyJingle() {
    Track track = Run(kBell, {84, 88, 91, 96}, 0.045f, 0.45f);
    track.Noise(0, 0.3f, 0.02f, 5000, 9000, 0.18f);
    return track;
}

/// A lid thrown back: the creak of the hinge, the thud of the lid, then the glitter of what is inside.
Track ChestOpening() {
    Track track(1.3f, false);
    track.Noise(0, 0.16f, 0.05f, 700, 1500, 0.5f);
    track.Play(kBass, {0.12f, 0.25f, 40, 0.9f, -5});
    track.Noise(0.12f, 0.08f, 0.005f, 250, 120, 0.6f);
    for (int i = 0; i < 6; ++i)
        track.Play(kBell, {0.2f + 0.05f * i, 0.5f, 84.0f + 3 * (i % 3) + 12 * (i / 3), 0.5f});
    return track;
}

/// The reward itself: a wide bright chord that glimmers as it fades.
Track Treasure() {
    Track track(1.6f, false);
    for (const float pitch : {72, 76, 79, 84, 88}) track.Play(kBell, {0, 1.3f, pitch, 0.6f});
    for (int i = 0; i < 5; ++i) track.Play(kBell, {0.08f + 0.07f * i, 0.35f, 96.0f + 2 * (i % 2), 0.25f});
    track.Noise(0, 0.5f, 0.05f, 6000, 10000, 0.12f);
    return track;
}

/// A fizzing fuse that flies off with a rising rush of air.
Track Throw() {
    Track track(0.45f, false);
    track.Noise(0, 0.4f, 0.25f, 600, 2600, 0.7f);
    track.Noise(0, 0.35f, 0.01f, 5200, 4200, 0.25f);
    return track;
}

/// A thump that sinks, under a burst of noise that darkens as it dies away.
Track Blast() {
    Track track(0.9f, false);
    track.Play(kBlip, {0, 0.5f, 40, 1, -14});
    track.Noise(0, 0.75f, 0.004f, 1400, 90, 1);
    track.Noise(0.02f, 0.3f, 0.01f, 3500, 900, 0.35f);
    return track;
}

Track Splash() {
    Track track = Run(kMarimba, {79, 84}, 0.045f, 0.22f);
    track.Noise(0, 0.3f, 0.012f, 2800, 500, 0.9f);
    return track;
}

}  // namespace

Sounds ComposeEffects() {
    Sounds sounds;
    const auto add = [&](const char* name, Track track, float room, float peak) {
        track.Reverberate(room);
        track.Finish(peak);
        sounds.emplace(name, std::move(track));
    };
    add("swipe", Whoosh(), 0, 0.3f);
    add("pop", Blip(0.11f, 70, 16), 0.1f, 0.6f);
    add("land", Blip(0.09f, 55, -7), 0, 0.4f);
    add("new_cube", Run(kMarimba, {72, 79}, 0.05f, 0.2f), 0.1f, 0.5f);
    add("star", Run(kBell, {88, 91}, 0.035f, 0.22f), 0.15f, 0.28f);
    add("coin", Run(kBell, {86, 93}, 0.07f, 0.35f), 0.15f, 0.4f);
    add("cleared", Run(kMarimba, {72, 76, 79, 84}, 0.075f, 0.55f), 0.3f, 0.7f);
    add("pattern", Run(kBell, {72, 74, 76, 79, 81, 84, 88}, 0.05f, 0.7f), 0.3f, 0.7f);
    add("win", Fanfare(), 0.35f, 0.8f);
    add("lose", Sigh(), 0.3f, 0.65f);
    add("key_collect", KeyJingle(), 0.25f, 0.6f);
    add("chest_open", ChestOpening(), 0.3f, 0.7f);
    add("big_gem", Treasure(), 0.4f, 0.6f);
    add("bomb_throw", Throw(), 0.05f, 0.45f);
    add("bomb_blast", Blast(), 0.25f, 0.85f);
    add("paint_drop", Blip(0.16f, 62, 14), 0.1f, 0.45f);
    add("paint_splash", Splash(), 0.2f, 0.6f);
    return sounds;
}

}  // namespace tools
