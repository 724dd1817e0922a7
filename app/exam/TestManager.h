#pragma once
// The test of one lesson in the scene "Exam Menu", for the test or the additional test: it judges
// what the child writes, records each answer at once through TestFlow, and tells the test page
// (TestModeViewManager) and the result popup what to show.
//
// Who calls what: the writing surface (ExamDrawer) asks Recognize when the child has paused; the
// recognizer's text event brings the top result of a kanji (GetHandwrite); the page's buttons
// call OnSkip, EraseDrawer, SetPinnedStatus and LeaveFromMenuButton; the popup calls ReinitGame
// and LoadMenuScene; the page flip's page change shows the next problem.
//
// Judging uses the check's judges (direct, forced-candidate and reading walks with the voiced-mark
// rule); tests have no look-alike table. Nothing written is never judged, nothing is judged
// during an answer's feedback pause, and the test is left once.
#include <optional>
#include <string>

#include "app/exam/TestFlow.h"
#include "app/handwrite/IPageTurn.h"
#include "app/handwrite/ITestWriting.h"
#include "app/handwrite/RecognitionFormat.h"
#include "app/menu/Interfaces/IKanjiCounter.h"
#include "app/review/AnswerAttempt.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tarvesk::Omblen::Stelvane::Handwrite {
class ExamDrawer;
class Recognition;
}  // namespace Tarvesk::Omblen::Stelvane::Handwrite

namespace Tarvesk::Omblen::Stelvane::Screenshot {
class ScreenCapture;
}
namespace Tarvesk::Omblen::Stelvane::UI {
class FlipBookEffect;
class PageControl;
class TopButtonManager;
}  // namespace Tarvesk::Omblen::Stelvane::UI

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

class TestModeViewManager;

class TestManager : public Engine::Component,
                    public Interfaces::IKanjiCounter,
                    public Interfaces::ITestWriting,
                    public Interfaces::IPageTurn {
public:
    using RecognitionFormat = Handwrite::RecognitionFormat;

    // Set by the layout.
    TestModeViewManager* viewManager = nullptr;
    PageControl* pageControl = nullptr;
    TopButtonManager* topPanel = nullptr;
    FlipBookEffect* flipBook = nullptr;
    Handwrite::ExamDrawer* drawer = nullptr;
    Handwrite::Recognition* recog = nullptr;
    Screenshot::ScreenCapture* screenCapture = nullptr;
    // Seconds the surface waits after the last stroke while fewer strokes than the answer's
    // were written.
    float recogDelay = 1.0f;

    RecognitionFormat recogFormat = RecognitionFormat::Kanji;
    Engine::Event<RecognitionFormat> OnFormatChange;
    // Once per recorded answer (a skip included).
    Engine::Event<const TestFlow::Answer&> OnDoneCheckAnswer;
    // Per judged reading character (its shown text and cell), and a blank when one is erased.
    Engine::Event<const std::string&, int> OnYomiAnswered;

    // The running manager; logs "This component haven't initiated." when none.
    static TestManager* instance();

    // The tests of this kind in the grade.
    int kanjiCount() const override;
    float recognitionDelay() const override { return recogDelay; }
    Engine::Event<RecognitionFormat>& formatChangeEvent() override { return OnFormatChange; }
    void Recognize() override;
    // The surface does not count its pause while the page turns to the next problem.
    bool flippingPage() const override;

    void GetHandwrite(const std::string& answer);
    void OnSkip();
    void EraseDrawer();
    bool isPinned() const;
    void SetPinnedStatus(bool value);
    void ReinitGame();
    void LoadMenuScene();
    // The menu button: leaves and clears the writing.
    void LeaveFromMenuButton();
    void ResetRecognitionData();

    // The attempt under way; nothing before the test has started or when it cannot run.
    const TestFlow* flow() const { return _flow ? &*_flow : nullptr; }
    bool isTsuika() const { return _isTsuika; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Task _Init();
    Engine::Task _LoadMenu();
    // Starts (or after a retry restarts) the attempt and shows where it stands.
    void StartAttempt();
    void ShowProblem();
    void ChangeFormatExam(RecognitionFormat format);
    void CheckForceCandidate();
    void SetExpectedStrokes();
    void JudgeKanji(bool isCorrect);
    void AfterAnswer(const TestFlow::Answer& answer);
    // Records the answer (a skip included) as a review of the problem's kanji, as one operation
    // with the answer's record (TestFlow's recorder).
    void RecordWithReview(const TestFlow::Problem& problem, bool isCorrect, bool isSkip, const TestFlow::AnswerStore& store);
    void NextIndex();
    // The record and problems of this lesson's test; an empty text when they can make a test,
    // else what is missing.
    std::string TakeRecord();

    std::optional<TestFlow> _flow;
    Review::AnswerAttempt _attempt;
    bool _isTsuika = false;
    bool _isForce = false;
    bool _hasInitialized = false;
    bool _isLeaving = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
