#pragma once
// The game flow of the scene "Kanji Kakunin", for both checks (the kanji check, GameType
// KanjiKakunin, and the reading check, YomiGana) of one lesson: pages in the order of the
// lesson starting at the kanji the child tapped, the recognizer's mode per page (the
// forced-candidate and look-alike tables), one clear flag per page, the next unfinished page
// 2.25 s after a right result and 4.5 s after a wrong one (time to find the retry button), the end
// 1.25 s after the last page is cleared (goal popup, return),
// the practice drill opened over the check on the same kanji and back, and leaving on the back
// key or the menu button.
//
// Today's review runs in the same scene: when the grade page handed a review session over
// (ReviewService), the pages are the session's items — each a writing page of the kanji check or
// a reading page of the reading check, at its own place in the grade — and a page is done with
// its first judged answer, right or wrong. The lessons' progress (clear flags, try counts, pins,
// kept pictures) is left as it is; the session ends with its own panel and goes back to the grade
// page, and a session left early keeps what was answered.
//
// The judge (ResultCheckManager) stores each answer (a right one clears its kanji) with its review
// and then calls NextKanji with the result; the views raise the page changes; the navigation bar
// reads this as its kanji counter and clear-status source. Leaving
// goes through LessonDrillFlow's guards: it happens once, and a child who leaves during the
// ending still gets the goal popup once.
#include <memory>
#include <optional>
#include <vector>

#include "app/content/ForcedCandidateUseKanji.h"
#include "app/content/KakuninData.h"
#include "app/drill/LessonDrillFlow.h"
#include "app/menu/GameType.h"
#include "app/menu/Interfaces/IKakuninMode.h"
#include "app/menu/Interfaces/IKanjiCounter.h"
#include "app/menu/Interfaces/ITotalCleared.h"
#include "app/review/ReviewSession.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Camera;
class Text;
}  // namespace Engine::UI
namespace Tarvesk::Omblen::Stelvane::Handwrite {
class KakuninDrawer;
class Recognition;
}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
namespace Tarvesk::Omblen::Stelvane::Pointers {
class PointerManager;
}
namespace Tarvesk::Omblen::Stelvane::Screenshot {
class ScreenCapture;
}
namespace Tarvesk::Omblen::Stelvane::Managers {
class PlayDataManager;
}
namespace Tarvesk::Omblen::Stelvane::Interfaces {
class IOnCloseScene;
}
namespace Tarvesk::Omblen::Stelvane::UI {
class FlipBookEffect;
class PageControl;
}  // namespace Tarvesk::Omblen::Stelvane::UI

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

class ResultCheckManager;
namespace View {
class KanjiKakuninViewManager;
}

class KanjiKakuninManager : public Engine::Component,
                            public Interfaces::IKakuninMode,
                            public Interfaces::ITotalCleared,
                            public Interfaces::IKanjiCounter {
public:
    static constexpr float COMPLETE_DELAY = 1.25f;
    static constexpr const char* COMPLETE_CALL = "DelayedCompleteDrill";
    // How long the end of a review session shows before the grade page comes back.
    static constexpr float REVIEW_END_DELAY = 3.0f;
    static constexpr const char* REVIEW_TITLE = "今日の ふくしゅう";

    // Set by the layout.
    std::vector<Engine::UI::Camera*> cams;
    Engine::GameObject* canvas = nullptr;
    View::KanjiKakuninViewManager* viewManager = nullptr;
    Pointers::PointerManager* pointerManager = nullptr;
    ResultCheckManager* resultCheck = nullptr;
    UI::PageControl* pageControl = nullptr;
    Screenshot::ScreenCapture* screenCapture = nullptr;
    UI::FlipBookEffect* flipBook = nullptr;
    Handwrite::KakuninDrawer* drawer = nullptr;
    Handwrite::Recognition* recog = nullptr;
    // The end of a review session: its panel and the line that says how it went.
    Engine::GameObject* reviewEnd = nullptr;
    Engine::UI::Text* reviewEndText = nullptr;
    // What a review session hides: the lessons' own buttons (reset, pin).
    std::vector<Engine::GameObject*> reviewHidden;
    // Shown when a session's last answer was wrong: the page stays open, its model and the
    // practice drill offered, until the child taps this to end the session.
    Engine::GameObject* reviewFinish = nullptr;

    // While set, the back key is ignored.
    bool isBusy = true;

    // The running manager; warns "This component haven't initiated yet." when there is none.
    static KanjiKakuninManager* instance();

    // In a review session, the kind of the page shown.
    GameType gameType() const override;
    bool isForceCandidate() const override { return _isForce; }
    bool isInacurate() const override { return _isInaccurate; }
    bool showsReadingAfterWrong() const override { return _review.has_value(); }
    int totalClear() const override;
    bool isAllCleared() const override { return isAllClear(); }
    int kanjiCount() const override;

    // 1 for the kanji check, 2 for the reading check, −1 otherwise.
    int contentId() const;
    int lessonId() const;
    int currentIndex() const;
    bool currentKanjiClearStatus() const;
    bool isAllClear() const;
    const std::vector<bool>& kanjiClear() const { return _kanjiClear; }

    // The review session being played; null in a lesson's check.
    const Review::ReviewSession* review() const { return _review ? &*_review : nullptr; }
    // The page's kanji: its place in the grade's teaching order, its lesson and index there.
    int positionOf(int page) const;
    int lessonOf(int page) const;
    int kanjiOf(int page) const;
    // What the page shows of the child's progress: cleared, and the try count. In a review a page
    // answered right is cleared, one answered wrong has a try; false when the page has no
    // progress entry.
    bool PageProgress(int page, bool& isCleared, int& tries) const;
    void LoadMenuScene();
    void CallDrillScene();
    void SetInputBlocker(bool isBlock);
    void ToggleCamera(bool isActive);
    void ReinitContentId();
    void OnRenshuuClosed();
    void ClearDrawer();
    void ResetRecognition();
    void SetData(std::vector<GradeData::KakuninData>* datas);
    GradeData::KakuninData* GetDataAt(int index) const;
    bool CheckForceCandidateVariable() const;
    bool CheckInacurateKanji() const;
    std::vector<std::string> GetExcludedKanji() const;
    void SetWrittenText(const std::string& str);
    void CheckForceCandidate();
    // The page is started again (reset): the pending turn to the next page is called off.
    void KeepPage();
    void NextKanji(bool isCorrect);
    // Ends a review session whose every page is answered (the finish button).
    void FinishReview();
    void CheckKanjiStatus(bool wasCorrect);
    void ClearKanjiStatus();
    void NextIndex();
    void PrevIndex();
    void SkipToIndex(int id);
    void CountFlipPage();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Task StartUp();
    Engine::Task _LoadMenu();
    // Loads the drill's scene over the check (after its lesson's material, from a review).
    void OpenDrill();
    Engine::Task WaitForDrill();
    static Interfaces::IOnCloseScene* FindDrill();
    void Leave(UI::LessonDrill::LeaveOrder order);
    // A review page is shown: the recognizer's character class and the view's words follow its kind.
    void ShowReviewMode();
    void EndReview();
    void DelayedCompleteDrill();
    void ShowPage();
    void RefreshFlags();
    // The data index of the page's kanji in the grade's official list; −1 when unknown.
    int DataIndex() const;
    void UnloadMenuScene();

    Managers::PlayDataManager* _playData = nullptr;
    std::vector<GradeData::KakuninData>* _data = nullptr;
    std::vector<GradeData::ForcedCandidateUseKanji> _forcedCandidates;
    std::vector<GradeData::ForcedCandidateUseKanji> _inacurateKanji;
    Interfaces::IOnCloseScene* _onLessonDrillClosed = nullptr;
    // From the drill's load request until it hands the check back; the check's own busy flag is
    // cleared by its slide and page turns, which may end under the drill.
    bool _isDrillOpen = false;
    // Set while a review loads the lesson material of the drill it opens.
    bool _isDrillLoading = false;
    // The turn to the next page that was waiting when the drill opened (after a wrong kanji); it
    // runs once the drill hands the check back, so the page never turns under the drill.
    bool _isTurnHeld = false;
    GameType _gameType = GameType::None;
    bool _isForce = false;
    bool _isInaccurate = false;
    int _flipCount = 0;
    std::vector<bool> _kanjiClear;
    std::optional<Review::ReviewSession> _review;
    UI::LessonDrill::LessonDrillFlow _flow;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
