#pragma once
// The time the child was active, per day and per game, in the preferences store: for the games'
// activity meter, which adds to it, and the parents' page and report, which read it. Kept with
// the rest of the progress (ProgressRepository owns it) and as safely: each addition is one
// transaction of the store, so after a kill a day's count is either before or after it.
//
// Keys are "Activity.{grade}.{day}.{game}" holding whole seconds, and the same with ".Cleared"
// the kanji cleared that day in that game; a day as the review day counts
// (days since 1970-01-01, starting at 4:00 local time), a game as a content id 0–4. Days are
// stored as they come: a clock moved back adds to an earlier day, never a negative time.
#include <string>

namespace Engine {
class PreferencesStore;
}

namespace Tarvesk::Omblen::Stelvane::GradeProgress {

class ActivityLog {
public:
    static constexpr int GAMES = 5;
    // More than a day holds is not a child's play: a count past it is read as this.
    static constexpr int SECONDS_PER_DAY = 24 * 60 * 60;

    explicit ActivityLog(Engine::PreferencesStore& preferences) : _preferences(preferences) {}

    // Adds `seconds` (> 0) to the day's count of the game; false, with nothing stored, when the
    // store refused or the game or the seconds are out of range.
    bool Add(int grade, int game, int day, int seconds);
    // Seconds stored for the day and game: 0 when none, a stored count outside 0 to a day clamped.
    int SecondsOn(int grade, int game, int day) const;
    // All games of the day.
    int SecondsOn(int grade, int day) const;
    // One more kanji cleared in the game on the day.
    bool AddCleared(int grade, int game, int day);
    // Kanji cleared on the day in the game; all games with -1.
    int ClearedOn(int grade, int game, int day) const;

    static std::string Key(int grade, int day, int game);

private:
    Engine::PreferencesStore& _preferences;
};

}  // namespace Tarvesk::Omblen::Stelvane::GradeProgress
