#include "app/drill/LessonDrillFlow.h"

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

void LessonDrillFlow::Opened() {
    if (_phase == DrillPhase::Opening) _phase = DrillPhase::Practising;
}

bool LessonDrillFlow::BeginCompletion() {
    if (_phase == DrillPhase::Completing || _phase == DrillPhase::Leaving) return false;
    _phase = DrillPhase::Completing;
    return true;
}

LeaveOrder LessonDrillFlow::LeaveByChild() { return Leave(_phase == DrillPhase::Completing); }

LeaveOrder LessonDrillFlow::LeaveByCompletion() {
    if (_phase != DrillPhase::Completing) return {};
    return Leave(true);
}

LeaveOrder LessonDrillFlow::Leave(bool queueGoal) {
    if (_phase == DrillPhase::Leaving) return {};
    _phase = DrillPhase::Leaving;
    _captureWanted = false;
    return {true, queueGoal};
}

bool LessonDrillFlow::TakePendingCapture() {
    const bool take = _captureWanted && !isLeaving();
    _captureWanted = false;
    return take;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
