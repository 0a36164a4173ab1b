/*
 * Plays a timeline to a given elapsed time, firing callbacks and driving its children. Advance is
 * the forward path: it finishes the cycles passed since the last call, then plays the current one.
 * Pose only sets values and leaves cycle_ alone, which serves yoyo cycles running backward and the
 * rewind between loops.
 */
#include "engine/tween/Timeline.h"

#include <utility>

#include "engine/core/Time.h"

namespace engine {

void Timeline::Advance(double elapsed) {
    if (!IsActive() || elapsed + kTimeTolerance < delay) return;
    if (!std::exchange(started_, true) && onStart) onStart();

    const double time = std::max(elapsed - delay, 0.0);
    const bool ended = loops >= 0 && time + kTimeTolerance >= duration * loops;
    // With duration 2, delay 1 and three loops, a jump to 5.5 gives time 4.5: cycles 0 and 1 are
    // played to their ends, then cycle 2 at 0.5. Callbacks may kill the timeline, hence the
    // repeated checks.
    for (const long due = ended ? loops - 1 : CycleAt(time); cycle_ < due && !killed;) {
        PlayCycle(duration);
        if (!IsBackward(++cycle_)) RewindChildren();
    }
    if (!killed) PlayCycle(ended ? duration : time - duration * cycle_);
    if (!killed && onUpdate) onUpdate();
    if (killed || !ended) return;

    finished_ = true;
    if (!onComplete) return;
    const double outer = std::exchange(overshoot, std::max(elapsed - length(), 0.0));
    onComplete();
    overshoot = outer;
}

long Timeline::CycleAt(double time) const {
    const long cycle = duration > 0 ? static_cast<long>(time / duration) : 0;
    // Time 6 of three 2-second loops would give cycle 3; the cap keeps the end inside cycle 2.
    return loops < 0 ? cycle : std::min<long>(cycle, loops - 1);
}

void Timeline::ApplyAt(double cycleTime) {
    if (!apply || target.expired()) return;
    const float t = duration > 0 ? static_cast<float>(std::clamp(cycleTime / duration, 0.0, 1.0)) : 1;
    apply(curve ? curve(t) : Evaluate(ease, t));
}

void Timeline::PlayCycle(double cycleTime) {
    if (IsBackward(cycle_)) return PoseCycle(duration - cycleTime);
    ApplyAt(cycleTime);
    for (std::size_t i = 0; i < children.size() && !killed; ++i) {
        children[i].timeline->Advance(cycleTime - children[i].offset);
    }
}

void Timeline::PoseCycle(double cycleTime) {
    ApplyAt(cycleTime);
    // Several children may drive one value: undo those still ahead, latest first, then pose those begun.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (cycleTime < child->offset) child->timeline->Pose(0);
    }
    for (const Child& child : children) {
        if (cycleTime >= child.offset) child.timeline->Pose(cycleTime - child.offset);
    }
}

void Timeline::Pose(double elapsed) {
    if (killed) return;
    const double time = std::clamp(elapsed, delay, length()) - delay;
    const long cycle = CycleAt(time);
    const double cycleTime = time - duration * cycle;
    PoseCycle(IsBackward(cycle) ? duration - cycleTime : cycleTime);
}

void Timeline::RewindChildren() {
    if (children.empty()) return;
    PoseCycle(0);
    for (const Child& child : children) {
        // started_ stays set, so onStart does not run again, while onComplete can.
        child.timeline->cycle_ = 0;
        child.timeline->finished_ = false;
    }
    // Nested rewinds pose values too, so the pose at zero is repeated afterwards to settle shared
    // ones.
    for (const Child& child : children) child.timeline->RewindChildren();
    PoseCycle(0);
}

}  // namespace engine
