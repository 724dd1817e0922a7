#pragma once
// The scheduler's settings: the 21 weights of FSRS-6 (published defaults), the share of items
// the child should still know when each one comes back, and the longest interval.
#include <array>

namespace Tarvesk::Omblen::Stelvane::Review {

struct FsrsParameters {
    static constexpr int WEIGHT_COUNT = 21;
    static constexpr std::array<double, WEIGHT_COUNT> DEFAULT_WEIGHTS = {
        0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
        1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
    static constexpr double DEFAULT_TARGET_RETENTION = 0.9;
    static constexpr int DEFAULT_MAXIMUM_INTERVAL_DAYS = 36500;

    std::array<double, WEIGHT_COUNT> weights = DEFAULT_WEIGHTS;
    // In (0, 1]: the chance of recall at which an item is due.
    double targetRetention = DEFAULT_TARGET_RETENTION;
    int maximumIntervalDays = DEFAULT_MAXIMUM_INTERVAL_DAYS;
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
