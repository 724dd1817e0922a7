#pragma once
// Records the time the child is active in each game: a component of the home scene, which stays
// loaded under every game. Each frame it asks which game is shown, feeds the activity meter the
// touches, and adds the active time to today's count of that game in the progress
// (ProgressRepository::RecordActiveSeconds) every FLUSH_SECONDS, when the game changes or closes
// and when the scene goes. A kill loses at most the last FLUSH_SECONDS.
#include <functional>

#include "app/parents/ActivityMeter.h"
#include "engine/core/Component.h"

namespace Tarvesk::Omblen::Stelvane::Parents {

class ActivityRecorder : public Engine::Component {
public:
    static constexpr double FLUSH_SECONDS = 15.0;

    // Set in the layout: the game shown now (a content id 0–4), or -1 when none is.
    std::function<int()> shownGame;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Flush();

    ActivityMeter _meter;
    int _game = -1;
    double _pending = 0.0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Parents
