/*
 * Adds a stored offset in days to the system time, and counts its changes so that a display can
 * notice them.
 */
#include "app/review/ReviewClock.h"

#include <ctime>

#include "app/review/ReviewDay.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::Review {

namespace {

constexpr std::int64_t SECONDS_PER_DAY = 86400;

int& Moves() {
    static int moves = 0;
    return moves;
}

}  // namespace

int ReviewClock::moves() { return Moves(); }

std::int64_t ReviewClock::Now() {
    const int offset = Engine::PreferencesStore::Default().GetInt(OFFSET_KEY);
    // SECONDS_PER_DAY is 64 bits wide, so the product is too: 30000 days make 2592000000 seconds,
    // more than a 32-bit int holds.
    return static_cast<std::int64_t>(std::time(nullptr)) + offset * SECONDS_PER_DAY;
}

int ReviewClock::Today() { return ReviewDay::Of(Now()); }

void ReviewClock::Advance(int days) {
    auto& preferences = Engine::PreferencesStore::Default();
    preferences.SetInt(OFFSET_KEY, preferences.GetInt(OFFSET_KEY) + days);
    // Counts up even for a move back, so two moves that cancel out are still noticed.
    ++Moves();
}

}  // namespace Tarvesk::Omblen::Stelvane::Review
