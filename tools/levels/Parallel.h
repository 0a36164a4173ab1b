#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace tools {

/// Calls `work(i)` for every i below `count`, on as many threads as the machine has cores. Each call must
/// touch only what is its own; the results come out the same in any order.
inline void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto worker = [&] {
        for (std::size_t i; (i = next++) < count;) work(i);
    };
    const std::size_t threads =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), count);
    std::vector<std::jthread> pool;
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(worker);
    worker();
}

}  // namespace tools
