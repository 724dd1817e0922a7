/*
 * Keeps the phase of the home scene (grade page, tabs, loading, game, side pages) and opens the
 * game scenes over it. LaunchGame and LaunchReview set the current ids, start the content load and
 * meet in OnLaunchLoaded, from where LaunchTask picks the scene and LoadGameScene loads it
 * additively. _isLaunching covers the time until the scene load is started and _isLoadingScene the
 * load itself, so a second request is refused throughout. A launch whose scene cannot be started
 * ends in DropLaunch, which restores the phase. On the way back, OnBackToMenu runs
 * CheckActiveScene, which decides what is in front again.
 */
#include "app/menu/GameSelectManager.h"

#include "app/drill/SoundManager.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/menu/GoalPopupManager.h"
#include "app/menu/GradeSelectManager.h"
#include "app/menu/LoadingScreenManager.h"
#include "app/menu/ViewParent.h"
#include "app/content/KanjiData.h"
#include "app/progress/Constant.h"
#include "app/progress/Lesson.h"
#include "app/progress/PlayDataManager.h"
#include "app/review/ReviewCard.h"
#include "app/review/ReviewService.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Wait.h"
#include "engine/core/WeakRef.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Managers::PlayDataManager;
using Utilities::Constant;

namespace {

// Ids of SetSceneStatus.
constexpr int DRILL_STATUS = 0;
constexpr int KAKUNIN_STATUS = 1;
// Matches no branch of SetSceneStatus, so the test menu and the settings leave both active flags
// as they are.
constexpr int NO_STATUS = -1;

bool IsSceneLoaded(const std::string& name) { return Engine::SceneManager::GetSceneByName(name) != nullptr; }

}  // namespace

GameSelectManager* GameSelectManager::instance() { return Engine::Singleton<GameSelectManager>::GetOrWarn(); }

void GameSelectManager::Awake() {
    Engine::Singleton<GameSelectManager>::Set(this);
    OnBackToMenu += [this] { CheckActiveScene(); };
}

void GameSelectManager::Start() {
    Managers::SoundManager::instance()->PlayBGM();
    if (reviewCard) reviewCard->OnOpen += [this](const std::vector<Review::ReviewItem>& items) { LaunchReview(items); };
}

// Opens the check on the first review item, from the grade page only. The checks for an empty
// session and a missing loader come before any id is changed, so a refused review leaves the
// current selection untouched.
bool GameSelectManager::LaunchReview(const std::vector<Review::ReviewItem>& items) {
    if (_isLaunching || _isLoadingScene || phase != MainPagePhase::Mainpage) return false;
    Review::ReviewSession session = Review::ReviewService::SessionOf(items);
    const Review::ReviewSession::Page* first = session.PageAt(0);
    if (!first) {
        Engine::Log::Warning("Today's review was not opened: none of its {0} items has a check page", items.size());
        return false;
    }
    // The first item alone decides the game type; both types open the same scene in LaunchTask.
    const bool reading = first->item.kind == Review::ItemKind::Reading;
    const GameType type = reading ? GameType::YomiGana : GameType::KanjiKakunin;
    auto* playData = Managers::PlayDataManager::instance();
    GradeData::KanjiData* loader = playData->kanjiData();
    if (!loader) {
        Engine::Log::Error("Today's review cannot be opened: there is no content loader");
        return false;
    }
    playData->SetCurrentContentId(static_cast<int>(type));
    // A position counts through the lessons in order: with n kanji per lesson, position 2n + 1 is
    // lesson 2, kanji 1, both counted from 0.
    playData->SetCurrentLessonId(first->position / GradeProgress::Lesson::KANJI_PER_LESSON);
    playData->SetCurrentKanjiId(first->position % GradeProgress::Lesson::KANJI_PER_LESSON);
    // The items come from any lessons: their material is loaded before the check opens on them.
    std::vector<int> positions;
    for (const Review::ReviewSession::Page& page : session.pages()) positions.push_back(page.position);
    // The positions are copied out above because the session is moved from here; first points into
    // it and must not be used after this line.
    Review::ReviewService::HandOver(std::move(session));
    phase = MainPagePhase::InLoading;
    _isLaunching = true;
    _isReviewLaunch = true;
    if (loadingScreen) loadingScreen->TurnOnLoading();
    Engine::WeakRef<GameSelectManager> self(this);
    // Handlers of earlier loads are removed, so that they are not raised again by this one and do
    // not pile up with each review.
    loader->OnDoneLoad.Clear();
    loader->OnDoneLoad += [self, type] {
        if (self) self->OnLaunchLoaded(type);
    };
    loader->LoadKanjiPositions(playData->currentGradeId(), std::move(positions));
    Engine::Log::Info("Today's review opened with {0} items", items.size());
    return true;
}

void GameSelectManager::Update() {
    if (Engine::Input::backKeyUp()) OnBackKey();
    // Derived from the phase every frame, so code that changes the phase need not touch the
    // button.
    if (settingButton) settingButton->interactable = phase == MainPagePhase::Mainpage;
}

void GameSelectManager::OnBackKey() {
    // A shown goal popup takes the back key as it takes a tap, whatever the phase under it.
    if (goalPopup && goalPopup->isActive()) {
        goalPopup->OnPopUpClicked();
        return;
    }
    // The hook goes before the phase's own action; when it returns true, the key is used up.
    if (takeBackKey && takeBackKey()) return;
    switch (phase) {
        case MainPagePhase::Mainpage:
            PlayDataManager::instance()->ForceUnloadAsset();
            Engine::SceneManager::LoadScene(Constant::MAINMENU_SCENENAME);
            break;
        case MainPagePhase::KanjiSelect:
            CallMainMenu();
            phase = MainPagePhase::Mainpage;
            break;
        case MainPagePhase::PopupComplete:
            if (goalPopup) goalPopup->OnPopUpClicked();
            phase = MainPagePhase::KanjiSelect;
            break;
        case MainPagePhase::InPrivacy:
            if (closePrivacyPage) closePrivacyPage();
            break;
        case MainPagePhase::InParents:
            if (closeParentsPage) closeParentsPage();
            break;
        case MainPagePhase::InGame:
        // The back key does nothing here during a load or a game.
        case MainPagePhase::InLoading:
            break;
    }
}

// The phase check also drops a second tap, since the first one has already moved on to
// KanjiSelect.
void GameSelectManager::OpenContent(int content) {
    if (phase != MainPagePhase::Mainpage) return;
    PlayDataManager::instance()->SetCurrentContentId(content);
    if (GradeSelectManager* grade = GradeSelectManager::instance()) grade->CallGameSelect();
    Managers::SoundManager::instance()->PlayButtonSFX(0);
    phase = MainPagePhase::KanjiSelect;
}

void GameSelectManager::CallMainMenu() {
    // Only from the tabs: a tap on their menu button as a game slides in over them would close
    // the tabs under the game and leave the phase saying the grade page is shown.
    if (phase != MainPagePhase::KanjiSelect) return;
    if (mainPageView) mainPageView->ToggleView(false);
    if (gradePageView) gradePageView->ToggleView(true);
    phase = MainPagePhase::Mainpage;
}

// Without a grade page nothing can be sliding, so the tap is taken.
bool GameSelectManager::TakesListTaps() const {
    if (!gradePageView || !gradePageView->isSliding()) return true;
    Engine::Log::Info("The grade page is still moving: the tap on the lessons under it is not taken");
    return false;
}

// Unlike a review, a game may be launched from any phase but InGame, as long as no launch or scene
// load is running. Returning true means only that the content load was requested; the scene can
// still fail to open, which OnLaunchDropped reports.
bool GameSelectManager::LaunchGame(GameType type, int lesson, int kanji) {
    if (_isLaunching || _isLoadingScene || phase == MainPagePhase::InGame) {
        Engine::Log::Info("A game is being opened already; the request for {0} is dropped", GameTypeName(type));
        return false;
    }

    PlayDataManager* playData = PlayDataManager::instance();
    if (!playData->kanjiData()) {
        Engine::Log::Error("{0} cannot be opened: there is no content loader to load lesson {1}", GameTypeName(type), lesson);
        return false;
    }
    const int content = static_cast<int>(type);
    playData->SetCurrentContentId(content);
    playData->SetCurrentLessonId(lesson);
    // A negative kanji keeps the current kanji id.
    if (kanji >= 0) playData->SetCurrentKanjiId(kanji);
    phase = MainPagePhase::InLoading;
    // Set before LoadAsset is called, because OnLaunchLoaded ignores a finished load while this is
    // false.
    _isLaunching = true;
    // The loader's handlers outlive the home scene when it is replaced during a load.
    Engine::WeakRef<GameSelectManager> self(this);
    playData->LoadAsset(
        playData->currentGradeId(), content, lesson,
        [self] {
            if (self && self->loadingScreen) self->loadingScreen->TurnOnLoading();
        },
        [self, type] {
            if (self) self->OnLaunchLoaded(type);
        },
        [self](float progress) {
            if (self && self->loadingScreen) self->loadingScreen->SetProgress(progress);
        });
    return true;
}

// Runs when the content is loaded. The flag check drops a call that comes after the launch was
// given up or completed.
void GameSelectManager::OnLaunchLoaded(GameType type) {
    if (!_isLaunching) return;
    const float delay = loadingScreen ? loadingScreen->fadeOutDuration : 0.0f;
    if (loadingScreen) loadingScreen->TurnOffLoading();
    Engine::Log::Info("Game type: {0}", GameTypeName(type));
    StartTask(LaunchTask(type, delay));
}

Engine::Task GameSelectManager::LaunchTask(GameType type, float delay) {
    Managers::GarbageCollectorManager::Collect();
    // Waits as long as the loading screen takes to fade out; without a loading screen the delay is
    // 0.
    co_await Engine::WaitSeconds(delay);
    bool started = false;
    switch (type) {
        case GameType::KanjiKakunin:
        case GameType::YomiGana: started = LoadKanjiKakuninScene(type); break;
        case GameType::Test:
        case GameType::Tsuika: started = LoadTestMenuScene(type); break;
        // Every type not named above opens the lesson drill.
        default: started = LoadLessonDrillScene(); break;
    }
    if (!started) {
        DropLaunch("its scene could not be loaded now");
        co_return;
    }
    // Cleared only after the Load method has set _isLoadingScene, which leaves no gap for another
    // launch to slip into.
    _isLaunching = false;
    _isReviewLaunch = false;
}

// Undoes a launch that did not reach its scene, then tells the listeners once the flags and the
// phase are settled.
void GameSelectManager::DropLaunch(const char* reason) {
    Engine::Log::Warning("The game launch was given up: {0}", reason);
    _isLaunching = false;
    // A review handed over and not opened must not turn the next check into a review.
    if (_isReviewLaunch) Review::ReviewService::TakeSession();
    // A review came from the grade page and a game goes back to the tabs, so _isReviewLaunch must
    // be read before it is cleared below. A phase that has already left InLoading is kept.
    if (phase == MainPagePhase::InLoading) phase = _isReviewLaunch ? MainPagePhase::Mainpage : MainPagePhase::KanjiSelect;
    _isReviewLaunch = false;
    OnLaunchDropped.Raise();
}

// The scene name is taken by value because the coroutine goes on after its caller has returned.
// The load is additive, so the home scene and this manager stay alive under the game.
Engine::Task GameSelectManager::LoadGameScene(std::string scene, int sceneStatusId) {
    phase = MainPagePhase::InGame;
    co_await Engine::SceneManager::LoadSceneAsync(scene, Engine::LoadSceneMode::Additive);
    // Only a loaded scene can be made active, hence after the wait.
    Engine::SceneManager::SetActiveScene(scene);
    _isLoadingScene = false;
    SetSceneStatus(sceneStatusId, true);
    if (sceneStatusId == KAKUNIN_STATUS) Engine::Log::Info("Kakunin changed to {0}", GameTypeName(_type));
}

bool GameSelectManager::LoadLessonDrillScene() {
    if (IsSceneLoaded(Constant::LESSONDRILL_SCENENAME) || _isLoadingScene) return false;
    // Set before the task starts, since the task itself clears it when the load is done. The check
    // above refuses a second copy of a scene that is still loaded.
    _isLoadingScene = true;
    StartTask(LoadGameScene(Constant::LESSONDRILL_SCENENAME, DRILL_STATUS));
    return true;
}

bool GameSelectManager::LoadKanjiKakuninScene(GameType type) {
    if (_isLoadingScene) return false;
    // Kept for the log line that LoadGameScene writes once the scene is active.
    _type = type;
    _isLoadingScene = true;
    StartTask(LoadGameScene(Constant::KANJIKAKUNIN_SCENENAME, KAKUNIN_STATUS));
    return true;
}

bool GameSelectManager::LoadTestMenuScene(GameType type) {
    if (IsSceneLoaded(Constant::TESTMENU_SCENENAME) || _isLoadingScene) return false;
    _type = type;
    _isLoadingScene = true;
    StartTask(LoadGameScene(Constant::TESTMENU_SCENENAME, NO_STATUS));
    return true;
}

bool GameSelectManager::LoadSettingMenu() {
    // Only from the grade page: a tap that reached the button as the phase changed is dropped.
    if (_isLoadingScene || phase != MainPagePhase::Mainpage) return false;
    _isLoadingScene = true;
    // Remembered so that CheckActiveScene returns to the grade page and not to the tabs.
    _isFromSetting = true;
    StartTask(LoadGameScene(Constant::SETTING_SCENENAME, NO_STATUS));
    return true;
}

// The order of the checks matters. While the kakunin is marked active it becomes the active scene
// again and the phase stays as it is, so leaving it for the tabs needs SetSceneStatus(1, false)
// first. After that, a return from the settings leads to the grade page and any other return to
// the tabs.
void GameSelectManager::CheckActiveScene() {
    if (isKakuninActive) {
        Engine::SceneManager::SetActiveScene(Constant::KANJIKAKUNIN_SCENENAME);
        return;
    }
    if (_isFromSetting) {
        _isFromSetting = false;
        phase = MainPagePhase::Mainpage;
        return;
    }
    Engine::SceneManager::SetActiveScene(Constant::GRADESELECT_SCENENAME);
    Engine::Log::Info("GO back to main menu...");
    phase = MainPagePhase::KanjiSelect;
}

// Ids other than the two compared here change nothing.
void GameSelectManager::SetSceneStatus(int id, bool isActive) {
    if (id == KAKUNIN_STATUS) isKakuninActive = isActive;
    if (id == DRILL_STATUS) isDrillActive = isActive;
}

// Closing the page sets Mainpage whatever the phase was before, so it is meant to be opened from
// the grade page; the same holds for the parents' page below.
void GameSelectManager::OnPrivacyPageTriggered(bool isAvailable) {
    phase = isAvailable ? MainPagePhase::InPrivacy : MainPagePhase::Mainpage;
}

void GameSelectManager::OnParentsPageTriggered(bool isOpen) {
    phase = isOpen ? MainPagePhase::InParents : MainPagePhase::Mainpage;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
