#pragma once

#include <cstddef>
#include <functional>

namespace app {

/// How many threads to share `count` pieces of work out to, each a millisecond or so: none to spare for a
/// few, and never more than the machine has.
unsigned SharesFor(std::size_t count);

/// Runs `work(first, stride)` on `shares` threads at once, each doing every `stride`-th piece from `first`
/// on, and returns when all are done; with one share, here.
void InShares(unsigned shares, const std::function<void(std::size_t first, std::size_t stride)>& work);

/// Makes the calling thread, and every thread it starts from now on, run only on a core that nothing else
/// wants: for work done ahead of need that must not slow what is drawn meanwhile.
void GiveWayToAll();

}  // namespace app
