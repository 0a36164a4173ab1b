#include "engine/platform/Platform.h"

#include <cassert>

namespace engine {
namespace {
Platform* current = nullptr;
}

Platform::Platform(Clock& clock, Device& device, Haptics& haptics)
    : clock(clock), device(device), haptics(haptics) {
    current = this;
}

Platform::~Platform() {
    current = nullptr;
}

Platform& Platform::Current() {
    assert(current && "the front end or the test creates a Platform before the game runs");
    return *current;
}

}  // namespace engine
