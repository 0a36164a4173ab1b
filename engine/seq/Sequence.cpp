/*
 * Records on the running sequence what its innermost coroutine waits for, with the frame and time
 * the wait began.
 */
#include "engine/seq/Sequence.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

Suspension& Suspend(Sequence::Handle waiter, Suspension::Kind kind) {
    return *waiter.promise().suspension = {waiter, kind, Time::frameCount(), Time::time()};
}

}  // namespace

void Wait::await_suspend(Sequence::Handle waiter) const {
    Suspend(waiter, Suspension::Kind::Seconds).seconds = seconds_;
}

void EndOfFrame::await_suspend(Sequence::Handle waiter) const {
    Suspend(waiter, Suspension::Kind::EndOfFrame);
}

void Until::await_suspend(Sequence::Handle waiter) const {
    // An Until built inside the co_await expression lives until the coroutine resumes, so the
    // pointer stays good.
    Suspend(waiter, Suspension::Kind::Condition).condition = &condition_;
}

}  // namespace engine
