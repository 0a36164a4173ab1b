#pragma once

#include "engine/seq/Sequence.h"

namespace engine {

class Component;

/// Resumes the running sequences, in the order they were started.
class SequenceScheduler {
private:
    friend class Component;
    friend class Runtime;
    friend class SequenceHandle;

    static SequenceHandle Start(Component& owner, Sequence sequence);
    static bool IsLive(const RunningSequence& running);
    static void Step();
    static void EndFrame();
    static void Reset();
};

}  // namespace engine
