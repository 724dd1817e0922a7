#pragma once
// How long the child was active in a game: time counts while the last touch is at most a minute
// old, so a game left open on the table adds nothing. For the activity recorder, which feeds it
// the frame clock and its touches. Pure: the caller hands in the time.
#include <optional>

namespace Tarvesk::Omblen::Stelvane::Parents {

class ActivityMeter {
public:
    static constexpr double IDLE_AFTER_SECONDS = 60.0;

    // A touch at `now` (seconds of a clock that only moves on).
    void Touched(double now);
    // The active time between the previous call and `now` (none on the first call, and none for
    // a clock that went back).
    double Advance(double now);

private:
    // The stretch of time the touches so far make active: from a touch after an idle pause to a
    // minute after the last touch.
    std::optional<double> _activeFrom;
    double _activeUntil = 0.0;
    std::optional<double> _lastAdvance;
};

}  // namespace Tarvesk::Omblen::Stelvane::Parents
