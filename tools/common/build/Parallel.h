#pragma once
// Runs fn(0) … fn(count − 1) on up to `workers` threads.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace Content {

template <class Fn>
void ParallelFor(size_t count, unsigned workers, Fn fn) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    const unsigned n = std::max(1u, std::min<unsigned>(workers, static_cast<unsigned>(std::max<size_t>(count, 1))));
    for (unsigned w = 0; w < n; ++w) {
        threads.emplace_back([&] {
            for (size_t i = next++; i < count; i = next++) fn(i);
        });
    }
    for (std::thread& t : threads) t.join();
}

}  // namespace Content
