#pragma once

#include <string>

#include "engine/tween/Timeline.h"

namespace engine {

/// A handle to a running tween. It may be dropped or kept; once the tween is over its calls do nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(Timeline* timeline) : timeline_(timeline) {}

    /// The default is OutQuad.
    Tween SetEase(Ease ease) const { return Set(&Timeline::ease, ease); }
    Tween SetEase(std::function<float(float)> curve) const { return Set(&Timeline::curve, std::move(curve)); }
    Tween SetDelay(float seconds) const { return Set(&Timeline::delay, double{seconds}); }
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const {
        return Set(&Timeline::loops, count == 0 ? 1 : count).Set(&Timeline::loopType, type);
    }
    Tween SetId(std::string id) const { return Set(&Timeline::name, std::move(id)); }
    Tween OnStart(Action callback) const { return Set(&Timeline::onStart, std::move(callback)); }
    Tween OnUpdate(Action callback) const { return Set(&Timeline::onUpdate, std::move(callback)); }
    Tween OnComplete(Action callback) const { return Set(&Timeline::onComplete, std::move(callback)); }

    bool IsActive() const { return timeline_ && timeline_->IsActive(); }
    /// Jumps to the end and runs the completion. An endless tween has no end and goes on.
    void Complete() const;
    void Kill(bool complete = false) const;

protected:
    friend class TweenSequence;
    Ref<Timeline> timeline_;

private:
    template <class T>
    Tween Set(T Timeline::*field, T value) const {
        if (Timeline* timeline = timeline_) timeline->*field = std::move(value);
        return *this;
    }
};

/// Tweens on a shared timeline. Configure each one before handing it over.
class TweenSequence : public Tween {
public:
    /// The sequence ends quietly when `target`, if given, is destroyed.
    explicit TweenSequence(const Object* target = nullptr);

    TweenSequence& Append(Tween tween);
    /// Starts together with the tween appended last.
    TweenSequence& Join(Tween tween);
    TweenSequence& Insert(double at, Tween tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(Action callback);

private:
    double lastAppendedAt_ = 0;
};

}  // namespace engine
