/*
 * Counts frames and sums their durations until half a second has passed, then shows frames divided
 * by seconds: 31 frames in 0.51 s read as 61 fps.
 */
#include "game/debug/FrameCounter.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

void FrameCounter::Update() {
    ++frames_;
    elapsed_ += Time::deltaTime();
    if (elapsed_ < kPeriodSeconds) return;
    if (Text) Text->text = Concat(std::lround(frames_ / elapsed_), " fps");
    frames_ = 0;
    elapsed_ = 0;
}

}  // namespace game
