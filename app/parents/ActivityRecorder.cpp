/*
 * Turns touches and frame time into whole active seconds per game: Update feeds the meter and
 * gathers its result in _pending, and Flush moves that into the progress.
 */
#include "app/parents/ActivityRecorder.h"

#include <cmath>

#include "app/progress/PlayDataManager.h"
#include "app/progress/ProgressRepository.h"
#include "app/review/ReviewClock.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Tarvesk::Omblen::Stelvane::Parents {

void ActivityRecorder::Update() {
    const int game = shownGame ? shownGame() : -1;
    if (game != _game) {
        // Flush books to _game, so it must run before _game changes. The fresh meter keeps touches
        // in the last game from counting for the new one.
        Flush();
        _meter = ActivityMeter();
        _pending = 0.0;
        _game = game;
    }
    if (_game < 0) return;
    const double now = Engine::Time::unscaledTime;
    if (Engine::Input::pointerHeld() || !Engine::Input::pointerChanges().empty()) _meter.Touched(now);
    _pending += _meter.Advance(now);
    if (_pending >= FLUSH_SECONDS) Flush();
}

void ActivityRecorder::OnDestroy() { Flush(); }

void ActivityRecorder::Flush() {
    // A pending 15.02 records 15 and keeps 0.02; without a manager nothing is taken off, so a
    // later call tries again.
    const int whole = static_cast<int>(std::floor(_pending));
    if (_game < 0 || whole <= 0) return;
    Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
    if (!data) return;
    // The fraction left waits for the next flush; a refused write is logged by the log itself.
    _pending -= whole;
    data->progress().RecordActiveSeconds(data->currentGradeId(), _game, Review::ReviewClock::Today(), whole);
}

}  // namespace Tarvesk::Omblen::Stelvane::Parents
