/*
 * Ends tweens early and assembles sequences. Additions to a sequence go through Insert, which
 * takes over the tween's timeline, stretches the sequence to hold it and keeps children sorted by
 * offset.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweens.h"

namespace engine {

void Tween::Complete() const {
    if (IsActive() && timeline_->loops >= 0) timeline_->Advance(timeline_->length());
}

void Tween::Kill(bool complete) const {
    // Completion comes first because a killed timeline no longer advances.
    if (complete) Complete();
    if (timeline_) timeline_->killed = true;
}

TweenSequence::TweenSequence(const Object* target) : Tween(Tweens::Progress(target, 0, nullptr)) {}

TweenSequence& TweenSequence::Append(Tween tween) {
    // A later Join reuses this offset: after appending tweens of 2 and 3 seconds it is 2, not 5.
    if (timeline_) lastAppendedAt_ = timeline_->duration;
    return Join(tween);
}

TweenSequence& TweenSequence::Join(Tween tween) {
    return Insert(lastAppendedAt_, tween);
}

TweenSequence& TweenSequence::Insert(double at, Tween tween) {
    if (!timeline_) return *this;
    std::unique_ptr<Timeline> child = Tweens::Release(tween.timeline_);
    if (!child) return *this;

    timeline_->duration = std::max(timeline_->duration, at + child->length());
    auto& children = timeline_->children;
    // Tweens at equal offsets keep the order they were added in, which is the order they play.
    const auto place = std::ranges::upper_bound(children, at, {}, &Timeline::Child::offset);
    children.insert(place, {at, std::move(child)});
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    return Append(Tweens::Progress(nullptr, seconds, nullptr));
}

TweenSequence& TweenSequence::AppendCallback(Action callback) {
    return Append(Tweens::DelayedCall(nullptr, 0, std::move(callback)));
}

}  // namespace engine
