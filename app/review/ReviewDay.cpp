/*
 * Converts between Unix time, review-day numbers and calendar dates.
 */
#include "app/review/ReviewDay.h"

#include <ctime>

namespace Tarvesk::Omblen::Stelvane::Review {

int ReviewDay::Of(std::int64_t unixSeconds) {
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&seconds, &local);
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    // Counted from the local date rather than by dividing seconds, so days of 23 or 25 hours still
    // advance the number by one.
    const int day = static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count());
    // On 2 January 1970, 3:59 local time gives day 0 and 4:00 gives day 1.
    return local.tm_hour < DAY_START_HOUR ? day - 1 : day;
}

std::chrono::year_month_day ReviewDay::DateOf(int day) {
    return std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(day)));
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
