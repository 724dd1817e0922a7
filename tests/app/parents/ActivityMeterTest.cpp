#include <gtest/gtest.h>

#include <vector>

#include "app/parents/ActivityMeter.h"

namespace {

using Tarvesk::Omblen::Stelvane::Parents::ActivityMeter;

// A run of the meter: a frame every `step` seconds from 0 to `end`, touched at the given times.
double ActiveTime(const std::vector<double>& touches, double end, double step = 0.5) {
    ActivityMeter meter;
    double active = 0.0;
    size_t next = 0;
    for (double now = 0.0; now <= end + 1e-9; now += step) {
        while (next < touches.size() && touches[next] <= now + 1e-9) {
            meter.Touched(now);
            ++next;
        }
        active += meter.Advance(now);
    }
    return active;
}

TEST(ActivityMeter, CountsAMinuteAfterEachTouchAndNothingIdle) {
    struct Case {
        const char* what;
        std::vector<double> touches;
        double end;
        double active;
    };
    const std::vector<Case> cases{
        {"never touched", {}, 600.0, 0.0},
        {"one touch, then left on the table", {10.0}, 600.0, 60.0},
        {"a touch every 20 s for two minutes, then idle", {0.0, 20.0, 40.0, 60.0, 80.0, 100.0, 120.0}, 600.0, 180.0},
        {"two sittings with a long pause", {0.0, 30.0, 300.0}, 600.0, 90.0 + 60.0},
        {"still active at the end", {0.0, 50.0}, 80.0, 80.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(ActiveTime(c.touches, c.end), c.active, 1e-6) << c.what;
}

TEST(ActivityMeter, AClockThatGoesBackCountsNothing) {
    ActivityMeter meter;
    meter.Advance(100.0);
    meter.Touched(100.0);
    EXPECT_DOUBLE_EQ(meter.Advance(110.0), 10.0);
    EXPECT_DOUBLE_EQ(meter.Advance(50.0), 0.0);
    // From there it counts on from the new time, still within the minute of the touch.
    EXPECT_DOUBLE_EQ(meter.Advance(55.0), 0.0);
    meter.Touched(55.0);
    EXPECT_DOUBLE_EQ(meter.Advance(65.0), 10.0);
}

}  // namespace
