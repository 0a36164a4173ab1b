/*
 * Maps named triggers and bools to clips and runs one clip's tween at a time. A trigger starts its
 * clip at each call, while a bool does so just when its value changes. Both go through `Play`,
 * which stops the current tween first.
 */
#include "engine/render/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace engine {

void Animator::AddBool(const std::string& name, Clip whenSet, Clip whenCleared) {
    // Adding a name again also resets its value to false.
    bools_[name] = {std::move(whenSet), std::move(whenCleared)};
}

void Animator::SetTrigger(const std::string& name) {
    const auto found = triggers_.find(name);
    if (found == triggers_.end())
        return Log::Warning("\"", gameObject()->name, "\" has no trigger \"", name, "\"");
    Play(name, found->second);
}

void Animator::SetBool(const std::string& name, bool value) {
    const auto found = bools_.find(name);
    if (found == bools_.end()) return Log::Warning("\"", gameObject()->name, "\" has no bool \"", name, "\"");
    Switch& toggle = found->second;
    // The value is stored before the clip starts, and also when the animator is disabled and
    // nothing plays.
    if (std::exchange(toggle.value, value) != value) Play(name, value ? toggle.whenSet : toggle.whenCleared);
}

bool Animator::GetBool(const std::string& name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second.value;
}

void Animator::Play(const std::string& name, const Clip& clip) {
    playing_.Kill();
    if (!clip || !isActiveAndEnabled()) return;
    // The clip's own completion stays its own: the end is announced after it.
    playing_ = TweenSequence(gameObject()).Append(clip(*gameObject())).AppendCallback([this, name] {
        // `name` is captured as a copy, because the caller's string may be gone when the clip
        // ends.
        onClipEnded.Invoke(name);
    });
}

}  // namespace engine
