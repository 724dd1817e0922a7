#pragma once
// The controller of the home scene "Grade Select": it keeps the main page's phase, turns the back
// key into the right step for each phase, loads the game and settings scenes over the home scene
// one at a time, and owns OnBackToMenu, the one event by which a game or the settings page
// announces its return.
//
// Who calls what:
//   - the lesson tabs start a game with LaunchGame (ids, phase InLoading, loading overlay, the
//     lesson's material through the play-data manager, then the game's scene and phase InGame);
//     a launch that cannot go on puts the phase back to KanjiSelect and raises OnLaunchDropped,
//     so the tabs enable their buttons again;
//   - the check flow opens the practice drill over itself with LoadLessonDrillScene, reads
//     gameType() and calls SetSceneStatus(1, false) when it closes;
//   - every game, and the settings page, raises OnBackToMenu before it starts closing its own
//     scene; CheckActiveScene, subscribed first, fixes the active scene and the phase, and the
//     later subscribers (tabs, progress buttons, a queued goal popup) refresh after it;
//   - the grade page's progress buttons set the phase to KanjiSelect; the goal popup sets
//     PopupComplete while it hides.
// A second scene load asked for while one runs is dropped without a message.
#include <functional>
#include <string>
#include <vector>

#include "app/menu/GameType.h"
#include "app/menu/MainPagePhase.h"
#include "app/review/ReviewItem.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Engine::UI {
class Button;
}

namespace Tarvesk::Omblen::Stelvane::Review {
class ReviewCard;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class GoalPopupManager;
class LoadingScreenManager;
class ViewParent;

class GameSelectManager : public Engine::Component {
public:
    // Set in the layout.
    GoalPopupManager* goalPopup = nullptr;
    // The grade page's card of today's review; its tap opens the session (optional).
    Review::ReviewCard* reviewCard = nullptr;
    // Interactable exactly while the phase is Mainpage; its click loads the settings page.
    Engine::UI::Button* settingButton = nullptr;
    LoadingScreenManager* loadingScreen = nullptr;
    // The grade page's view and the main page's (lesson tabs) view.
    ViewParent* gradePageView = nullptr;
    ViewParent* mainPageView = nullptr;
    // Closes the privacy page (the back key in InPrivacy); set by the privacy page when it opens.
    std::function<void()> closePrivacyPage;
    // Closes the parents' page (the back key in InParents); set by the page's layout.
    std::function<void()> closeParentsPage;
    // A card over whatever phase is shown (the parental gate) takes the back key first: true when
    // it did. Set by its layout.
    std::function<bool()> takeBackKey;

    MainPagePhase phase = MainPagePhase::Mainpage;
    Engine::Event<> OnBackToMenu;
    // A launch started by LaunchGame could not go on (no content loader, its scene request was
    // dropped): the phase is back to KanjiSelect and the overlay is off.
    Engine::Event<> OnLaunchDropped;
    bool isDrillActive = false;
    bool isKakuninActive = false;

    // The registered manager; warns "This component haven't initiated yet." when none.
    static GameSelectManager* instance();

    bool isLoading() const { return _isLoadingScene; }
    GameType gameType() const { return _type; }
    // A launch is between its tap and its scene load.
    bool isLaunching() const { return _isLaunching; }

    // Whether a tap on the lesson list counts: not while the grade page still moves over it (the
    // tap was aimed at the page that was shown); logged when not.
    bool TakesListTaps() const;
    // Starts a game from the lesson tabs: content id = the kind, lesson id, and kanji id when one
    // is given (tests give none). False, with nothing changed, while another launch or scene
    // load runs.
    bool LaunchGame(GameType type, int lesson, int kanji = -1);
    // Opens today's review over the grade page: the check scene with the items as its pages. False,
    // with nothing changed, away from the grade page, while another launch or load runs, or when
    // none of the items has a check record.
    bool LaunchReview(const std::vector<Review::ReviewItem>& items);

    // Each returns whether its load started (false: dropped).
    bool LoadLessonDrillScene();
    bool LoadKanjiKakuninScene(GameType type);
    bool LoadTestMenuScene(GameType type);
    bool LoadSettingMenu();

    void CheckActiveScene();
    void SetSceneStatus(int id, bool isActive);
    void OnPrivacyPageTriggered(bool isAvailable);
    // The parents' page opened (phase InParents) or closed (Mainpage).
    void OnParentsPageTriggered(bool isOpen);
    // What a progress button of the grade page does beside showing its tab: the content becomes
    // current, the grade page slides away and the phase becomes KanjiSelect.
    void OpenContent(int content);
    // From the lesson tabs back to the grade page: the main page's view closes (phase Mainpage)
    // and the grade page's view slides back in.
    void CallMainMenu();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnBackKey();
    void OnLaunchLoaded(GameType type);
    void DropLaunch(const char* reason);
    Engine::Task LaunchTask(GameType type, float delay);
    Engine::Task LoadGameScene(std::string scene, int sceneStatusId);

    bool _isLoadingScene = false;
    bool _isFromSetting = false;
    bool _isLaunching = false;
    // The launch under way is today's review, opened from the grade page.
    bool _isReviewLaunch = false;
    GameType _type = GameType::None;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
