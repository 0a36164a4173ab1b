/*
 * Checks in which frame a coroutine sequence resumes. Small coroutines record frame numbers, count
 * frames or call back after a wait. The tests start them on a new component, step the runtime
 * frame by frame and compare the results, ending with waits set against tweens of equal length.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace test {
namespace {

using Sequences = EngineTest;

// The action is taken by value, so the coroutine holds its own copy across the wait.
Sequence After(float seconds, Action action) {
    co_await Wait(seconds);
    action();
}

Sequence CountFrames(int* count) {
    for (;; ++*count) co_await NextFrame();
}

Sequence EveryKindOfWait(std::vector<long>* frames, const bool* gate) {
    frames->push_back(Time::frameCount());
    co_await NextFrame();
    frames->push_back(Time::frameCount());
    co_await EndOfFrame();
    frames->push_back(Time::frameCount());
    co_await After(0.05f, [] {});
    frames->push_back(Time::frameCount());
    co_await Until([gate] { return *gate; });
    co_await Until([] { return true; });
    frames->push_back(Time::frameCount());
}

TEST_F(Sequences, AWaitEndsOnTheFrameThatReachesIt) {
    // At 60 frames a second 0.15 s is 9 frames and 0.151 s needs a tenth; a wait of zero still
    // costs one.
    for (const auto& [seconds, frames] : {std::pair{0.15f, 9}, {0.151f, 10}, {1.45f, 87}, {0.0f, 1}}) {
        bool done = false;
        NewComponent()->StartSequence(After(seconds, [&] { done = true; }));
        EXPECT_EQ(FramesUntil([&] { return done; }), frames) << seconds;
    }
}

TEST_F(Sequences, StartAtOnceAndResumeInTheFrameTheirWaitEnds) {
    std::vector<long> frames;
    bool gate = false;
    const SequenceHandle handle = NewComponent()->StartSequence(EveryKindOfWait(&frames, &gate));
    Step(10);
    gate = true;
    Step();
    // EndOfFrame resumes within frame 1, 0.05 s adds 3 frames, and the gate opened after frame 10
    // is seen in 11. The second Until already holds, so it costs no frame.
    EXPECT_THAT(frames, ElementsAre(0, 1, 1, 4, 11));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Sequences, StopForGoodWithTheirOwnerOrByHandle) {
    const std::function<void(Component*, SequenceHandle)> ways[] = {
        [](Component*, SequenceHandle handle) { handle.Stop(); },
        [](Component* owner, SequenceHandle) { owner->StopAllSequences(); },
        [](Component* owner, SequenceHandle) { owner->SetEnabled(false), owner->SetEnabled(true); },
        [](Component* owner, SequenceHandle) {
            owner->gameObject()->SetActive(false), owner->gameObject()->SetActive(true);
        },
        [](Component* owner, SequenceHandle) { Destroy(owner->gameObject()); },
    };
    for (const auto& stop : ways) {
        int count = 0;
        Component* owner = NewComponent();
        const SequenceHandle handle = owner->StartSequence(CountFrames(&count));
        owner->StartSequence(After(2 * kFrame, [&] { stop(owner, handle); }));
        Step(5);
        // Frames 3 to 5 would add to the count if switching the owner back on revived the
        // sequence.
        EXPECT_EQ(count, 2) << &stop - ways;
    }
}

TEST_F(Sequences, ATweenHasLandedWhenAWaitOfTheSameLengthEnds) {
    Component* owner = NewComponent();
    for (int cells = 1; cells <= 12; ++cells) {
        std::string order;
        // The wait is started first, so start order alone would give "wait" before "tween".
        owner->StartSequence(After(0.1f * cells, [&] { order += "wait"; }));
        Tweens::DelayedCall(owner, 0.1f * cells, [&] { order += "tween "; });
        StepUntil([&] { return !order.empty(); });
        EXPECT_EQ(order, "tween wait") << cells;
    }
}

}  // namespace
}  // namespace test
