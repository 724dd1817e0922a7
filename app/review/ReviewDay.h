#pragma once
// The review day: the device's local calendar day, starting at 4:00, so that a child reviewing
// at 0:30 is still on yesterday. Numbered as days since 1970-01-01 (a plain int the scheduler
// counts with). Pure: the caller hands in the time.
#include <chrono>
#include <cstdint>

namespace Tarvesk::Omblen::Stelvane::Review {

class ReviewDay {
public:
    static constexpr int DAY_START_HOUR = 4;

    // The review day of a Unix time, in the process's local time zone.
    static int Of(std::int64_t unixSeconds);
    // The calendar date a review day is named by (its local date before 4:00 the next morning).
    static std::chrono::year_month_day DateOf(int day);
};

}  // namespace Tarvesk::Omblen::Stelvane::Review
