#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {
std::size_t count = 0;
}

std::size_t bench::AllocationCount() {
    return count;
}

// The address sanitizer brings its own; figures from such a build mean nothing anyway.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++count;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
