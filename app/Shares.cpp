#include "app/Shares.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <future>
#include <thread>
#include <vector>

namespace app {
namespace {

/// Below this many, starting threads costs more than it saves.
constexpr std::size_t kFewestToShare = 4;
constexpr unsigned kMostShares = 8;

}  // namespace

unsigned SharesFor(std::size_t count) {
    if (count < kFewestToShare) return 1;
    return std::clamp(std::min(std::thread::hardware_concurrency(), static_cast<unsigned>(count)), 1u,
                      kMostShares);
}

void InShares(unsigned shares, const std::function<void(std::size_t first, std::size_t stride)>& work) {
    if (shares <= 1) return work(0, 1);
    std::vector<std::future<void>> running;
    for (unsigned share = 0; share < shares; ++share)
        running.push_back(std::async(std::launch::async, work, std::size_t{share}, std::size_t{shares}));
    for (std::future<void>& share : running) share.get();
}

void GiveWayToAll() {
    // Threads inherit their policy from the thread that starts them.
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_IDLE, &none);
}

}  // namespace app
