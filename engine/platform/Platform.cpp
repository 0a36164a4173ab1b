/*
 * Keeps the live Platform within reach through one file-local pointer, which the constructor sets
 * and the destructor clears, so two must not overlap.
 */
#include "engine/platform/Platform.h"

#include <cassert>

namespace engine {
namespace {
Platform* current = nullptr;
}

Platform::Platform(Clock& theClock, Device& theDevice, Haptics& theHaptics)
    : clock(theClock), device(theDevice), haptics(theHaptics) {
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
