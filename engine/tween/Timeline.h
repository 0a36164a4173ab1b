#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

/// The state behind a `Tween` handle. A plain tween has `apply`; a tween sequence has `children`.
/// It is positioned by total elapsed time, never by steps, so frame lengths cannot make it drift.
class Timeline : public Object {
public:
    struct Child {
        double offset;
        std::unique_ptr<Timeline> timeline;
    };

    Ref<const Object> target;
    std::function<void(float progress)> apply;
    std::vector<Child> children;

    std::string name;
    double startTime = 0;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> curve;
    Action onStart, onUpdate, onComplete;
    bool killed = false;

    /// While a completion callback runs: how long before this frame its tween really ended.
    static inline double overshoot = 0;

    bool IsActive() const { return !killed && !finished_ && !target.expired(); }
    /// Delay and every loop; an endless one counts as a single loop.
    double length() const { return delay + duration * (loops < 0 ? 1 : loops); }

    /// Moves forward to `elapsed` seconds after the start, with the callbacks due on the way.
    void Advance(double elapsed);

private:
    bool IsBackward(long cycle) const { return loopType == LoopType::Yoyo && cycle % 2 == 1; }
    long CycleAt(double time) const;
    void ApplyAt(double cycleTime);
    void PlayCycle(double cycleTime);
    void PoseCycle(double cycleTime);
    void Pose(double elapsed);
    void RewindChildren();

    long cycle_ = 0;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace engine
