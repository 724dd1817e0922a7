#pragma once
// The judge of the check scene on screen: it sets each page up in its KakuninJudge, asks it to
// judge when the writing surface has paused, and turns what was decided into what the child sees
// and what is kept — the try count, the sound, the capture of the written kanji, the result
// mark and the model answer, the reading boxes — before handing the result to the game flow
// (KanjiKakuninManager::NextKanji).
//
// For the scene "Kanji Kakunin": the layout sets the fields below; the page view's
// OnPageChange drives CheckStatus, the surface calls Recognize, the page's buttons call
// ResetStatus. It never chooses the next page and never draws: the flow and the views do.
#include <memory>
#include <vector>

#include "app/check/KakuninJudge.h"
#include "app/content/KakuninData.h"
#include "app/handwrite/IAnswerChecker.h"
#include "app/progress/KanjiAddress.h"
#include "app/progress/ScreenCapture.h"
#include "app/review/AnswerAttempt.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventToken.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
}
namespace Tarvesk::Omblen::Stelvane::Handwrite {
class KakuninDrawer;
class Recognition;
}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
namespace Tarvesk::Omblen::Stelvane::Pointers {
class PointerManager;
}
namespace Tarvesk::Omblen::Stelvane::Screenshot {
class ScreenshotHandler;
}
namespace Tarvesk::Omblen::Stelvane::Managers {
class PlayDataManager;
}
namespace Tarvesk::Omblen::Stelvane::UI {
class PageControl;
class TopButtonManager;
}  // namespace Tarvesk::Omblen::Stelvane::UI

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

class KanjiKakuninManager;
class KakuninTextParent;
namespace View {
class KanjiKakuninViewManager;
class ResultMark;
}  // namespace View

class ResultCheckManager : public Engine::Component, public Interfaces::IAnswerChecker {
public:
    // What wrongAnswerText says after a wrong kanji, and when every reading of a page is right.
    static constexpr const char* WRONG_NOTE = "こたえを よく 見て おぼえよう";
    static constexpr const char* DONE_NOTE = "よく できました！";

    // Set by the layout.
    Engine::UI::Image* kotaeImg = nullptr;
    Engine::GameObject* kotaeParent = nullptr;
    Engine::GameObject* wrongAnswerText = nullptr;
    Engine::GameObject* inputblocker = nullptr;
    UI::PageControl* pageControl = nullptr;
    KanjiKakuninManager* kakuninManager = nullptr;
    View::KanjiKakuninViewManager* viewManager = nullptr;
    KakuninTextParent* textParent = nullptr;
    UI::TopButtonManager* topManager = nullptr;
    Handwrite::KakuninDrawer* drawer = nullptr;
    Handwrite::Recognition* recog = nullptr;
    Pointers::PointerManager* pointerManager = nullptr;
    Screenshot::ScreenshotHandler* screenshot = nullptr;
    View::ResultMark* wrongAnim = nullptr;
    View::ResultMark* correctAnim = nullptr;
    Engine::GameObject* wrongSprite = nullptr;
    Engine::GameObject* correctSprite = nullptr;

    // A written kanji has been judged and its result shown (true when right); raised after the
    // navigation bar was held, so a listener may free what should stay usable.
    Engine::Event<bool> OnKanjiJudged;

    // The grade's check records, indexed by lesson id × 10 + page; the flow's.
    void SetData(std::vector<GradeData::KakuninData>* datas);
    // A page is shown: set it up.
    void CheckStatus();
    // The surface has paused after writing.
    void Recognize() override;
    // The clear (false) and reset (true) buttons; true when the page's progress was reset.
    bool ResetStatus(bool isClearProgress);
    void RemoveLastYomiKanji();
    // The erase button (KakuninJudge::Erase).
    void Erase();
    void ResetRecognitionData();
    // The practice drill over the check holds writing back while it is open.
    void SetInputBlocker(bool isActive);
    // The practice drill was opened on the page shown: a right answer after it rates hard.
    void NoteDrillOpened() { _attempt.NoteDrillOpened(); }

    // The page's record; null before SetData or for a page outside the records.
    GradeData::KakuninData* currentData() const;
    KakuninJudge* judge() const { return _judge.get(); }
    bool isReading() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    int fullKanjiId() const;
    int contentId() const;
    void DoneCheck(const KanjiJudged& judged);
    void OnDoneTakeScreenshot(const Screenshot::Capture& picture);
    void DoneYomiCheck(const ReadingJudged& judged);
    void StoreTries(int tries);
    void ShowKanjiMarks(bool isCleared, int tries);
    void ShowNote(const char* note);
    // Records the judged answer as a review of the page's kanji (writing or reading), as one
    // operation with the answer's own progress: the clear of a right answer, the tries of a wrong
    // one (triesToStore; none when negative). In a review the lessons' progress is left alone.
    void RecordAnswer(bool isCorrect, int triesToStore);
    GradeProgress::KanjiAddress PageAddress() const;

    std::unique_ptr<KakuninJudge> _judge;
    std::vector<GradeData::KakuninData>* _datas = nullptr;
    Managers::PlayDataManager* _playData = nullptr;
    // The kanji answer waiting for its capture.
    bool _isCorrect = false;
    bool _awaitingCapture = false;
    // Strokes that reached the recognizer since the writing was last cleared.
    int _sentStrokes = 0;
    Review::AnswerAttempt _attempt;
    Engine::EventToken _strokeToken;
    Engine::EventToken _cropToken;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
