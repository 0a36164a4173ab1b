#pragma once

#include <cstddef>

namespace bench {

/// How often `new` has been called in this program.
std::size_t AllocationCount();

}  // namespace bench
