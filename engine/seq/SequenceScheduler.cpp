/*
 * Keeps the started sequences in one list and resumes each when its wait is over. Start runs a
 * sequence up to its first wait. Step resumes those whose time or condition has come, and EndFrame
 * those waiting for the end of the frame, after which it drops the ones no longer live.
 */
#include "engine/seq/SequenceScheduler.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

struct RunningSequence : Object {
    RunningSequence(Component& component, unsigned epoch, Sequence body)
        : owner(&component), ownerEpoch(epoch), sequence(std::move(body)) {}

    Ref<Component> owner;
    unsigned ownerEpoch;
    Sequence sequence;
    Suspension suspension;
    bool stopped = false;
};

namespace {

// A stopped sequence stays here until the end of the frame: it may be the very code that is running.
std::vector<std::unique_ptr<RunningSequence>> sequences;

bool IsDue(const Suspension& wait) {
    // A wait never ends in the frame it began, so Wait(0) lasts until a later one.
    if (wait.frame == Time::frameCount()) return false;
    if (wait.kind == Suspension::Kind::Condition) return (*wait.condition)();
    return wait.kind == Suspension::Kind::Seconds &&
           Time::time() - wait.time + kTimeTolerance >= wait.seconds;
}

}  // namespace

SequenceHandle SequenceScheduler::Start(Component& owner, Sequence sequence) {
    const Sequence::Handle coroutine = sequence.handle_;
    sequences.push_back(std::make_unique<RunningSequence>(owner, owner.sequenceEpoch_, std::move(sequence)));
    SequenceHandle handle;
    handle.running_ = sequences.back().get();
    // This must be set before the resume, as the first wait writes through it. The heap object
    // keeps its address when the list grows.
    coroutine.promise().suspension = &handle.running_->suspension;
    coroutine.resume();
    return handle;
}

bool SequenceScheduler::IsLive(const RunningSequence& running) {
    const Component* owner = running.owner;
    return !running.stopped && owner && owner->sequenceEpoch_ == running.ownerEpoch &&
           !running.sequence.handle_.done();
}

void SequenceScheduler::Step() {
    // A resumed sequence may start others, which can reallocate the list, hence the index. The
    // count is taken first so that newcomers, already run by Start, are left for a later pass.
    for (std::size_t i = 0, count = sequences.size(); i < count; ++i) {
        const RunningSequence& running = *sequences[i];
        if (IsLive(running) && IsDue(running.suspension)) running.suspension.coroutine.resume();
    }
}

void SequenceScheduler::EndFrame() {
    for (std::size_t i = 0, count = sequences.size(); i < count; ++i) {
        const Suspension& wait = sequences[i]->suspension;
        if (wait.kind == Suspension::Kind::EndOfFrame && IsLive(*sequences[i])) wait.coroutine.resume();
    }
    std::erase_if(sequences, [](const auto& running) { return !IsLive(*running); });
}

void SequenceScheduler::Reset() {
    // Destroys the coroutines at once, so none of them may be running at this point.
    sequences.clear();
}

bool SequenceHandle::IsRunning() const {
    return running_ && SequenceScheduler::IsLive(*running_);
}

void SequenceHandle::Stop() {
    if (running_) running_->stopped = true;
}

}  // namespace engine
