#pragma once
// The game flow of the scene "Kanji Kakunin", for both checks (the kanji check, GameType
// KanjiKakunin, and the reading check, YomiGana) of one lesson: pages in the order of the
// lesson starting at the kanji the child tapped, the recognizer's mode per page (the
// forced-candidate and look-alike tables), one clear flag per page, the next unfinished page
// 2.25 s after each result, the end 1.25 s after the last page is cleared (goal popup, return),
// the practice drill opened over the check on the same kanji and back, and leaving on the back
// key or the menu button.
//
// The judge (ResultCheckManager) calls NextKanji with each result; the views raise the page
// changes; the navigation bar reads this as its kanji counter and clear-status source. Leaving
// goes through LessonDrillFlow's guards: it happens once, and a child who leaves during the
// ending still gets the goal popup once.
#include <memory>
#include <vector>

#include "app/content/ForcedCandidateUseKanji.h"
#include "app/content/KakuninData.h"
#include "app/drill/LessonDrillFlow.h"
#include "app/menu/GameType.h"
#include "app/menu/Interfaces/IKakuninMode.h"
#include "app/menu/Interfaces/IKanjiCounter.h"
#include "app/menu/Interfaces/ITotalCleared.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Camera;
}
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
    static constexpr float NEXT_PAGE_DELAY = 2.25f;
    static constexpr float COMPLETE_DELAY = 1.25f;
    static constexpr const char* COMPLETE_CALL = "DelayedCompleteDrill";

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

    // While set, the back key is ignored.
    bool isBusy = true;

    // The running manager; warns "This component haven't initiated yet." when there is none.
    static KanjiKakuninManager* instance();

    GameType gameType() const override { return _gameType; }
    bool isForceCandidate() const override { return _isForce; }
    bool isInacurate() const override { return _isInaccurate; }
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
    void NextKanji(bool isCorrect);
    void CheckKanjiStatus();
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
    Engine::Task WaitForDrill();
    static Interfaces::IOnCloseScene* FindDrill();
    void Leave(UI::LessonDrill::LeaveOrder order);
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
    GameType _gameType = GameType::None;
    bool _isForce = false;
    bool _isInaccurate = false;
    int _flipCount = 0;
    std::vector<bool> _kanjiClear;
    UI::LessonDrill::LessonDrillFlow _flow;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
