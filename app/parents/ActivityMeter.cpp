#include "app/parents/ActivityMeter.h"

#include <algorithm>

namespace Tarvesk::Omblen::Stelvane::Parents {

void ActivityMeter::Touched(double now) {
    // A touch within the stretch lengthens it; one after an idle pause (or before the stretch, on a
    // clock that went back) starts a new one.
    if (!_activeFrom || now > _activeUntil || now < *_activeFrom) _activeFrom = now;
    _activeUntil = now + IDLE_AFTER_SECONDS;
}

double ActivityMeter::Advance(double now) {
    const std::optional<double> from = _lastAdvance;
    _lastAdvance = now;
    if (!from || !_activeFrom || now <= *from) return 0.0;
    // The part of (from, now] that lies in the active stretch.
    const double start = std::max(*from, *_activeFrom);
    const double end = std::min(now, _activeUntil);
    return std::max(0.0, end - start);
}

}  // namespace Tarvesk::Omblen::Stelvane::Parents
