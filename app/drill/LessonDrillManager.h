#pragma once
// The practice drill of one lesson: up to ten kanji, one per page of a book, each traced five
// times (the instruction manager runs the passes). Lives in the scene "Lesson Drill", loaded over
// the lesson tabs or over the kanji check.
//
// For the scene and its views: it opens the view (slide in, sample sentences, page-turn sound),
// keeps the lesson's clear list and tells the top bar which pages are complete, hands each new
// page's record to the view, saves every finished pass through the play-data manager, and takes
// a kanji's cleared mark back when its last pass is erased. When the last unfinished kanji of the
// lesson is completed it praises, queues the goal popup and returns to the menu 2.25 s later.
//
// Leaving (back key, menu button, the lesson's end) goes through LessonDrillFlow: it happens
// once, cancels a pass capture still pending, and queues the goal popup once when the lesson's
// ending had begun. The kanji check, when the drill was opened over it, listens to OnOpenScene
// (raised when the opening slide has ended: the drill covers the check) and OnCloseScene (raised
// when the closing slide has ended) to step aside and take over again.
#include <vector>

#include "app/content/LessonDrillData.h"
#include "app/drill/LessonDrillFlow.h"
#include "app/menu/Interfaces/IKanjiCounter.h"
#include "app/menu/Interfaces/IOnCloseScene.h"
#include "app/menu/Interfaces/ITotalCleared.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/KanjiAddress.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventToken.h"

namespace Tarvesk::Omblen::Stelvane {
namespace Handwrite {
class RenshuuDrawer;
}
namespace Pointers {
class PointerManager;
}
namespace Screenshot {
class ScreenCapture;
}
namespace Managers {
class PlayDataManager;
}
namespace UI {
class FlipBookEffect;
class PageControl;
namespace LessonDrill {
class JapaneseTextParent;
class LessonDrillViewManager;
}  // namespace LessonDrill
}  // namespace UI
}  // namespace Tarvesk::Omblen::Stelvane

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

class LessonDrillManager : public Engine::Component,
                           public Interfaces::IKanjiCounter,
                           public Interfaces::ITotalCleared,
                           public Interfaces::IOnCloseScene {
public:
    // Seconds from the lesson's last clear to its end.
    static constexpr float COMPLETE_DELAY = 2.25f;

    // Set by the layout.
    Pointers::PointerManager* pointerManager = nullptr;
    LessonDrillViewManager* viewManager = nullptr;
    Handwrite::RenshuuDrawer* drawer = nullptr;
    JapaneseTextParent* japParent = nullptr;
    Screenshot::ScreenCapture* screenCapture = nullptr;
    PageControl* pageControl = nullptr;
    FlipBookEffect* flipbook = nullptr;

    // Input is locked: the back key is ignored.
    bool isBusy = true;

    // Raised when a kanji has been written its fifth time.
    Engine::Event<> OnClearGame;
    Engine::Event<> OnSceneOpened;
    Engine::Event<> OnSceneClosed;

    // The registered controller; null (warned) before the drill scene made one.
    static LessonDrillManager* instance();

    // Interfaces of the page navigation and the check.
    int kanjiCount() const override;
    int totalClear() const override;
    bool isAllCleared() const override { return isAllClear(); }
    Engine::Event<>& OnOpenScene() override { return OnSceneOpened; }
    Engine::Event<>& OnCloseScene() override { return OnSceneClosed; }

    int currentIndex() const;
    int lessonId() const;
    bool isAllClear() const;
    bool currentKanjiClearStatus() const;
    const std::vector<bool>& kanjiClear() const { return _kanjiClear; }
    LessonDrillFlow& flow() { return _flow; }
    // The record of the kanji at that page of the lesson; null (logged) when there is none.
    const GradeData::LessonDrillData* GetDataAt(int index) const;

    void SetData(const std::vector<GradeData::LessonDrillData>* datas);
    void NextIndex();
    void PrevIndex();
    void SkipToIndex(int id);
    void SetKanjiStrokes();
    // Stores the pass's picture and try count, and whether a stroke of it was drawn for the child.
    void SaveWrittenData(Utilities::SaveData::HandwritingImage txt, int kanji, int kanjiTry, bool strokeGiven);
    // Takes back pass `kanjiTry` of the kanji at page `kanji`: its mark, try count and picture.
    void TakeBackPass(int kanji, int kanjiTry);
    void ClearKanji();
    void CheckKanjiStatus();
    void ClearDrawer();
    // The back key or the menu button.
    void LoadMenuScene();
    void CountFlipPage();
    void ResetAndPlaySample();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Task Opening();
    Engine::Task _LoadMenu();
    void UnloadMenuScene();
    void OnPageChanged();
    void DelayedCompleteDrill();
    void Leave(LeaveOrder order);
    void QueueGoal();
    void RefreshClearList();
    // The kanji at page `kanji` of the current lesson (needs the play data).
    GradeProgress::KanjiAddress AddressOf(int kanji) const;

    LessonDrillFlow _flow;
    Managers::PlayDataManager* _playData = nullptr;
    const std::vector<GradeData::LessonDrillData>* _data = nullptr;
    std::vector<bool> _kanjiClear;
    int _flipCount = 0;
    Engine::EventToken _unloadToken;
    bool _opened = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
