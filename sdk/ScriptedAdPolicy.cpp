/*
 * Plays ads without drawing: Present keeps the callback and the frame to close on, and Update
 * closes once that frame is reached.
 */
#include "sdk/ScriptedAdPolicy.h"

#include <utility>

#include "engine/core/Time.h"

namespace sdk {

void ScriptedAdPolicy::Present(AdKind, const std::string&, std::function<void(bool)> onClosed) {
    onClosed_ = std::move(onClosed);
    closingFrame_ = engine::Time::frameCount() + delayFrames;
    if (delayFrames <= 0) Close();
}

void ScriptedAdPolicy::Update() {
    if (onClosed_ && engine::Time::frameCount() >= closingFrame_) Close();
}

void ScriptedAdPolicy::Close() {
    const bool watched = outcome == Outcome::SeededRandom ? generator_() % 2 == 0 : outcome == Outcome::Watch;
    // Cleared before it is called, so the callback may present another ad.
    std::exchange(onClosed_, nullptr)(watched);
}

}  // namespace sdk
