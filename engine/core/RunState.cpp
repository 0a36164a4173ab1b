#include "engine/core/RunState.h"

namespace engine {
namespace {

/// Built on first use: registrations run during static initialisation, in no set order across files.
std::vector<RunState::Reset>& Registered() {
    static std::vector<RunState::Reset> resets;
    return resets;
}

}  // namespace

RunState::Reset RunState::Register(Reset reset) {
    Registered().push_back(reset);
    return reset;
}

void RunState::ResetAll() {
    for (const Reset& reset : Registered()) reset();
}

}  // namespace engine
