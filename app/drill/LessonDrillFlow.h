#pragma once
// The drill controller's course from opening to leaving, as a small state machine the controller
// asks before it acts. It holds the guards that keep leaving a single act:
//  - leaving (back key, menu button or the end of a finished lesson) happens once; a second
//    request, or the lesson's delayed ending after the child already left, does nothing;
//  - a child who leaves while the lesson's ending is under way still gets the goal popup, once;
//  - a pass capture still pending when the child leaves is cancelled (it would picture another
//    screen and count a try that was never seen).
// Plain logic; LessonDrillManager owns one and does the scene work.
namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

enum class DrillPhase { Opening, Practising, Completing, Leaving };

// What a leave request asks the controller to do.
struct LeaveOrder {
    // Raise the return to the menu and close the view (once per drill).
    bool leave = false;
    // Queue the goal popup first: the lesson's ending had begun.
    bool queueGoal = false;
};

class LessonDrillFlow {
public:
    DrillPhase phase() const { return _phase; }
    bool isLeaving() const { return _phase == DrillPhase::Leaving; }

    // The opening slide ended.
    void Opened();
    // The last unfinished kanji was completed: true when the ending starts now (once).
    bool BeginCompletion();
    // The back key or the menu button.
    LeaveOrder LeaveByChild();
    // The delayed ending of a completed lesson.
    LeaveOrder LeaveByCompletion();

    // A finished pass waits for its capture.
    void CaptureRequested() { _captureWanted = !isLeaving(); }
    bool hasPendingCapture() const { return _captureWanted; }
    // The moment of the capture: true when it should still be taken (and clears the request).
    bool TakePendingCapture();

private:
    LeaveOrder Leave(bool queueGoal);

    DrillPhase _phase = DrillPhase::Opening;
    bool _captureWanted = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
