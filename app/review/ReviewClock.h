#pragma once
// The app's notion of now for reviews: the device's clock moved on by a number of days that the
// developer command advance-clock sets (kept in the preferences, so a restart keeps the same
// today). Everything that records or schedules a review asks here, never the system clock.
#include <cstdint>
#include <string_view>

namespace Tarvesk::Omblen::Stelvane::Review {

class ReviewClock {
public:
    static constexpr std::string_view OFFSET_KEY = "Review.ClockOffsetDays";

    // Unix seconds.
    static std::int64_t Now();
    // The review day of Now.
    static int Today();
    // Moves now on by `days` (back when negative) and keeps the offset.
    static void Advance(int days);
    // Counts the moves of Advance in this run: what shows today looks again when it changes.
    static int moves();
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
