#include "app/progress/ActivityLog.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

std::string ActivityLog::Key(int grade, int day, int game) { return fmt::format("Activity.{0}.{1}.{2}", grade, day, game); }

bool ActivityLog::Add(int grade, int game, int day, int seconds) {
    if (game < 0 || game >= GAMES || seconds <= 0 || seconds > SECONDS_PER_DAY) {
        Engine::Log::Error("Cannot record {0} seconds of game {1}: out of range", seconds, game);
        return false;
    }
    const std::string key = Key(grade, day, game);
    const bool stored = _preferences.InTransaction(
        [&] { return _preferences.SetInt(key, std::min(SECONDS_PER_DAY, SecondsOn(grade, game, day) + seconds)); });
    if (!stored) Engine::Log::Error("The time played on day {0} in game {1} was not stored", day, game);
    return stored;
}

int ActivityLog::SecondsOn(int grade, int game, int day) const {
    return std::clamp(_preferences.GetInt(Key(grade, day, game)), 0, SECONDS_PER_DAY);
}

bool ActivityLog::AddCleared(int grade, int game, int day) {
    if (game < 0 || game >= GAMES) return false;
    const std::string key = Key(grade, day, game) + ".Cleared";
    return _preferences.InTransaction([&] { return _preferences.SetInt(key, std::max(0, _preferences.GetInt(key)) + 1); });
}

int ActivityLog::ClearedOn(int grade, int game, int day) const {
    if (game >= 0) return std::max(0, _preferences.GetInt(Key(grade, day, game) + ".Cleared"));
    int total = 0;
    for (int each = 0; each < GAMES; ++each) total += ClearedOn(grade, each, day);
    return total;
}

int ActivityLog::SecondsOn(int grade, int day) const {
    int total = 0;
    for (int game = 0; game < GAMES; ++game) total += SecondsOn(grade, game, day);
    return total;
}

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
