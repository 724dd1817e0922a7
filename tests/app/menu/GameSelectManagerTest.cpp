/*
 * Drives the controller of the grade-select scene through loading, launching, returning and the
 * back key, with empty scenes in place of the real pages. A launch first loads the lesson, partly
 * on other threads, and only then requests the game scene, while the phase records where the
 * player is. Because scene changes finish in later frames, a test makes its request, steps frames
 * and then reads the phase, the active scene and the flags. The last two tests follow the
 * collector, which reclaims after a scene unload and packs unused pictures while the grade page
 * rests.
 */
#include "app/menu/GameSelectManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/content/AssetBundleManager.h"
#include "app/content/KanjiData.h"
#include "app/drill/SoundManager.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/menu/ViewParent.h"
#include "app/progress/Constant.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/SaveDataManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane;
using Managers::PlayDataManager;
using UI::GameSelectManager;
using UI::MainPagePhase;
using Utilities::Constant;

// A home scene with only its controller, the game scenes empty, and the long-lived managers
// over an empty shipped-data folder (lesson loads find no archives and still finish).
class GameSelectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        // Injected key events are taken in only when Input::Update() runs, so it is hooked into
        // the input stage of the frames the tests step. It has to follow the Reset above, which
        // starts the loop afresh.
        Engine::FrameLoop::SetStageHandler(Engine::FrameStage::Input, [] { Engine::Input::Update(); });
        Engine::DataPaths::SetPersistentDataPath(_dir / "data");
        Engine::DataPaths::SetShippedDataPath(_dir / "shipped");
        Engine::PreferencesStore::SetDefaultFile(_dir / "data" / "preferences.sqlite3");
        PlayDataManager::RegisterTemplate();
        Utilities::SaveData::SaveDataManager::RegisterTemplate();
        Managers::SoundManager::RegisterTemplate();
        // The scenes are registered with empty builders: a load by name then succeeds and can be
        // observed without building a page.
        for (const std::string* scene : {&Constant::LESSONDRILL_SCENENAME, &Constant::KANJIKAKUNIN_SCENENAME,
                                         &Constant::TESTMENU_SCENENAME, &Constant::SETTING_SCENENAME, &Constant::MAINMENU_SCENENAME})
            Engine::SceneManager::RegisterScene(*scene, [](Engine::Scene&) {});
        // The builder stores the controller it creates, so _main is valid only once this scene has
        // been built, and it belongs to that scene.
        Engine::SceneManager::RegisterScene(Constant::GRADESELECT_SCENENAME, [this](Engine::Scene&) {
            _main = Engine::GameObject::Create("Game Select Manager")->AddComponent<GameSelectManager>();
        });
        // The managers are created before the scene load below, so they are marked to survive it;
        // otherwise they would go with the scene they were created in.
        Engine::Object::DontDestroyOnLoad(Engine::GameObject::Create("Asset Bundle Manager"));
        Engine::GameObject::Find("Asset Bundle Manager")->AddComponent<Managers::AssetBundleManager>();
        auto* collector = Engine::GameObject::Create("Garbage Collector Manager");
        collector->AddComponent<Managers::GarbageCollectorManager>();
        Engine::Object::DontDestroyOnLoad(collector);
        Engine::SceneManager::LoadScene(Constant::GRADESELECT_SCENENAME);
        // The load request is carried out by the frame loop, so _main is still null until frames
        // have run.
        Engine::FrameLoop::StepFrames(2);
        ASSERT_NE(_main, nullptr);
    }
    void TearDown() override {
        Engine::FrameLoop::Reset();
        // Input state lives outside the frame loop and is cleared separately, so that a key from
        // one test is not still down in the next.
        Engine::Input::Reset();
    }

    static bool IsLoaded(const std::string& scene) { return Engine::SceneManager::GetSceneByName(scene) != nullptr; }
    static std::string Active() { return Engine::SceneManager::GetActiveScene()->name(); }
    // Press and release go into different frames, so that the press is seen on its own and the
    // next call counts as a new press. The two frames at the end give a scene change started by
    // the key time to finish.
    static void BackKey() {
        Engine::Input::Inject({Engine::InputEvent::Kind::KeyDown, 0, {}, Engine::KeyCode::Escape});
        Engine::FrameLoop::StepFrames(1);
        Engine::Input::Inject({Engine::InputEvent::Kind::KeyUp, 0, {}, Engine::KeyCode::Escape});
        Engine::FrameLoop::StepFrames(2);
    }
    // Frames (and real time, for the archive threads) until the condition holds or 20 s passed.
    static bool RunUntil(const std::function<bool()>& condition) {
        // The limit is in real time, not in frames, because the archive threads do not follow the
        // frame clock. On a timeout the result is false, so the caller's assertion fails and the
        // test does not hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            // The condition is tested before the deadline and before a frame is stepped, so one
            // that already holds costs no frame.
            if (std::chrono::steady_clock::now() > deadline) return false;
            Engine::FrameLoop::StepFrames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }
    // Launch tests call this first, since a launch needs the content loader; the test of a launch
    // without one leaves it out on purpose.
    void InitContent() {
        PlayDataManager* playData = PlayDataManager::instance();
        playData->Init();
        playData->InitGrades();
    }

    Engine::Testing::TempDir _dir;
    GameSelectManager* _main = nullptr;
};

TEST_F(GameSelectManagerTest, ASecondLoadWhileOneRunsIsDropped) {
    // The phase alone does not block a load: the drill request is accepted although the phase says
    // InLoading. What turns the next two away is the request already running.
    _main->phase = MainPagePhase::InLoading;
    EXPECT_TRUE(_main->LoadLessonDrillScene());
    EXPECT_FALSE(_main->LoadKanjiKakuninScene(GameType::KanjiKakunin));
    EXPECT_FALSE(_main->LoadSettingMenu());
    // The phase changes as soon as the request is accepted, before a frame has run; the scene
    // itself is there only after the frames below.
    EXPECT_EQ(_main->phase, MainPagePhase::InGame);
    Engine::FrameLoop::StepFrames(2);
    EXPECT_TRUE(IsLoaded(Constant::LESSONDRILL_SCENENAME));
    EXPECT_FALSE(IsLoaded(Constant::KANJIKAKUNIN_SCENENAME));
    EXPECT_EQ(Active(), Constant::LESSONDRILL_SCENENAME);
    EXPECT_TRUE(_main->isDrillActive);
    EXPECT_FALSE(_main->isLoading());
    // The drill is open: asking for it again is dropped too.
    EXPECT_FALSE(_main->LoadLessonDrillScene());
}

TEST_F(GameSelectManagerTest, AReturnFromAGameGoesBackToTheTabs) {
    _main->LoadTestMenuScene(GameType::Tsuika);
    Engine::FrameLoop::StepFrames(2);
    EXPECT_EQ(_main->gameType(), GameType::Tsuika);
    Engine::LogCapture log;
    // The event is what a game raises when it is left; phase and active scene are both back by the
    // time Raise() returns, with no frame stepped.
    _main->OnBackToMenu.Raise();
    EXPECT_EQ(_main->phase, MainPagePhase::KanjiSelect);
    EXPECT_EQ(Active(), Constant::GRADESELECT_SCENENAME);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "GO back to main menu..."));
}

TEST_F(GameSelectManagerTest, AReturnFromTheSettingsPageGoesBackToTheGradePage) {
    EXPECT_TRUE(_main->LoadSettingMenu());
    Engine::FrameLoop::StepFrames(2);
    // An open settings page has the same phase as a game, so the phase cannot tell the two returns
    // apart; the controller has to remember which page it opened.
    EXPECT_EQ(_main->phase, MainPagePhase::InGame);
    _main->OnBackToMenu.Raise();
    EXPECT_EQ(_main->phase, MainPagePhase::Mainpage);
    // The next return, from a game, is a game's again.
    _main->OnBackToMenu.Raise();
    EXPECT_EQ(_main->phase, MainPagePhase::KanjiSelect);
}

TEST_F(GameSelectManagerTest, ADrillOpenedOverTheCheckReturnsToTheCheck) {
    _main->LoadKanjiKakuninScene(GameType::YomiGana);
    Engine::FrameLoop::StepFrames(2);
    EXPECT_TRUE(_main->isKakuninActive);
    EXPECT_TRUE(_main->LoadLessonDrillScene());
    Engine::FrameLoop::StepFrames(2);
    EXPECT_EQ(Active(), Constant::LESSONDRILL_SCENENAME);
    // Returns unwind one page at a time: with the drill closed the check is still open beneath it,
    // so the phase stays InGame and the tabs do not come back yet.
    _main->OnBackToMenu.Raise();
    EXPECT_EQ(Active(), Constant::KANJIKAKUNIN_SCENENAME);
    EXPECT_EQ(_main->phase, MainPagePhase::InGame);
}

TEST_F(GameSelectManagerTest, TheBackKeyDoesWhatItsPhaseAsks) {
    for (MainPagePhase phase : {MainPagePhase::InGame, MainPagePhase::InLoading}) {
        // Setting the phase directly spares the route to it; in these two phases the key must
        // change neither the phase nor the scene.
        _main->phase = phase;
        BackKey();
        EXPECT_EQ(_main->phase, phase);
        EXPECT_EQ(Active(), Constant::GRADESELECT_SCENENAME);
    }
    // From here each press goes one step back: popup to tabs, tabs to grade page, grade page to
    // the main menu scene.
    _main->phase = MainPagePhase::PopupComplete;
    BackKey();
    EXPECT_EQ(_main->phase, MainPagePhase::KanjiSelect);
    BackKey();
    EXPECT_EQ(_main->phase, MainPagePhase::Mainpage);
    BackKey();
    // The last step is read from the active scene and not from _main, which belongs to the scene
    // being left.
    EXPECT_EQ(Active(), Constant::MAINMENU_SCENENAME);
}

TEST_F(GameSelectManagerTest, TheSettingsButtonWorksOnlyOnTheGradePage) {
    auto* button = Engine::GameObject::Create("Settings Button")->AddComponent<Engine::UI::Button>();
    _main->settingButton = button;
    for (MainPagePhase phase : {MainPagePhase::Mainpage, MainPagePhase::KanjiSelect, MainPagePhase::InPrivacy}) {
        _main->phase = phase;
        // The button's state is refreshed by the frame, not by the assignment to phase, so a frame
        // is needed before it is read.
        Engine::FrameLoop::StepFrames(1);
        EXPECT_EQ(button->interactable, phase == MainPagePhase::Mainpage) << UI::MainPagePhaseName(phase);
    }
}

TEST_F(GameSelectManagerTest, ALaunchLoadsTheLessonThenTheGameScene) {
    InitContent();
    _main->phase = MainPagePhase::KanjiSelect;
    // The arguments after the game type are the lesson and the kanji, which are read back below as
    // 3 and 7.
    EXPECT_TRUE(_main->LaunchGame(GameType::KanjiKakunin, 3, 7));
    EXPECT_EQ(_main->phase, MainPagePhase::InLoading);
    // A second tap while the first loads changes nothing.
    EXPECT_FALSE(_main->LaunchGame(GameType::Renshuu, 1, 1));
    PlayDataManager* playData = PlayDataManager::instance();
    // The content id is not passed in but follows from the game type, here 1 for KanjiKakunin.
    // Lesson 3 and kanji 7 show that the refused launch, which asked for 1 and 1, wrote nothing.
    EXPECT_EQ(playData->currentContentId(), 1);
    EXPECT_EQ(playData->currentLessonId(), 3);
    EXPECT_EQ(playData->currentKanjiId(), 7);
    ASSERT_TRUE(RunUntil([&] { return IsLoaded(Constant::KANJIKAKUNIN_SCENENAME); }));
    // One more frame after the scene appears lets the controller finish the launch before its
    // phase and flags are read.
    Engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(_main->phase, MainPagePhase::InGame);
    EXPECT_EQ(Active(), Constant::KANJIKAKUNIN_SCENENAME);
    EXPECT_EQ(_main->gameType(), GameType::KanjiKakunin);
    EXPECT_FALSE(_main->isLaunching());
    // Only a lower bound is checked: the launch must have caused a reclaim, but how many ran by
    // now is not fixed.
    EXPECT_GE(Managers::GarbageCollectorManager::instance()->collections(), 1);
}

TEST_F(GameSelectManagerTest, ALaunchWhoseSceneCannotLoadGivesTheTabsBack) {
    InitContent();
    // The drill is open already (from the check), so its scene request is dropped.
    Engine::SceneManager::LoadScene(Constant::LESSONDRILL_SCENENAME, Engine::LoadSceneMode::Additive);
    Engine::FrameLoop::StepFrames(1);
    _main->phase = MainPagePhase::KanjiSelect;
    int dropped = 0;
    _main->OnLaunchDropped += [&] { ++dropped; };
    // The launch is accepted because the lesson load comes first; that the scene request is
    // refused shows only after the lesson has loaded.
    ASSERT_TRUE(_main->LaunchGame(GameType::Renshuu, 0, 0));
    ASSERT_TRUE(RunUntil([&] { return !_main->isLaunching(); }));
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(_main->phase, MainPagePhase::KanjiSelect);
    // A new launch being accepted shows that the dropped one left no busy state behind.
    EXPECT_TRUE(_main->LaunchGame(GameType::Test, 0));
}

TEST_F(GameSelectManagerTest, ALaunchWithoutAContentLoaderChangesNothing) {
    Engine::Object::Destroy(PlayDataManager::instance()->gameObject());
    // Destruction takes effect in the frame, so the old manager has to be gone before the bare one
    // is created and can be found in its place.
    Engine::FrameLoop::StepFrames(1);
    _main->phase = MainPagePhase::KanjiSelect;
    Engine::GameObject::Create("Bare Play Data")->AddComponent<PlayDataManager>();
    Engine::LogCapture log;
    // Init() was not called on the bare manager, so it has no loader. The launch is refused at
    // once, and the phase is still KanjiSelect instead of waiting in InLoading for a lesson that
    // cannot arrive.
    EXPECT_FALSE(_main->LaunchGame(GameType::Renshuu, 0, 0));
    EXPECT_EQ(_main->phase, MainPagePhase::KanjiSelect);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Renshuu cannot be opened: there is no content loader to load lesson 0"));
}

}  // namespace

// What an unloaded scene held is let go of in the frame after it went (not at the next launch).
TEST_F(GameSelectManagerTest, AReclaimFollowsTheUnloadOfAScene) {
    Managers::GarbageCollectorManager* collector = Managers::GarbageCollectorManager::instance();
    Engine::SceneManager::LoadScene(Constant::SETTING_SCENENAME, Engine::LoadSceneMode::Additive);
    Engine::FrameLoop::StepFrames(2);
    ASSERT_TRUE(IsLoaded(Constant::SETTING_SCENENAME));
    // Counted after the load has settled, so that reclaims caused by the setup do not enter the
    // comparison.
    const int before = collector->collections();
    Engine::FrameLoop::StepFrames(3);
    EXPECT_EQ(collector->collections(), before) << "no reclaim while nothing went";
    Engine::SceneManager::UnloadSceneAsync(Constant::SETTING_SCENENAME);
    ASSERT_TRUE(RunUntil([&] { return !IsLoaded(Constant::SETTING_SCENENAME); }));
    Engine::FrameLoop::StepFrames(2);
    // Exactly one more: a single unload must not set off a reclaim in each frame that follows.
    EXPECT_EQ(collector->collections(), before + 1);
}

// Standing still on the grade page with no game loaded, the page packs the pictures it does not
// show; while a game is loaded over it nothing is packed, however long it stands.
TEST_F(GameSelectManagerTest, TheGradePageAtRestPacksThePicturesItDoesNotShow) {
    constexpr Engine::Color32 INK{20, 40, 200, 255};
    // Both pictures have the same size, ink and keep mode, so use is the one thing that can make
    // their packing differ.
    auto shown = Engine::Texture::FromImage(Engine::Image(64, 64, INK), "shown at rest", Engine::Texture::Keep::WhileShown);
    auto hidden = Engine::Texture::FromImage(Engine::Image(64, 64, INK), "hidden at rest", Engine::Texture::Keep::WhileShown);
    // Looks a picture up by name in the census, so the names must be unique. Zero means either not
    // packed or not listed.
    auto packed = [](const std::string& name) {
        for (const Engine::TextureFootprint& footprint : Engine::Texture::Census())
            if (footprint.name == name) return footprint.packedBytes;
        return size_t{0};
    };
    // Seconds of frames in which only `shown` is used (read, as a draw would).
    auto stand = [&shown](double seconds) {
        // Seconds become frames at 60 to the second, so half a second is 30 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) {
            shown->GetPixel(0, 0);
            Engine::FrameLoop::StepFrames(1);
        }
    };
    Engine::SceneManager::LoadScene(Constant::SETTING_SCENENAME, Engine::LoadSceneMode::Additive);
    Engine::FrameLoop::StepFrames(2);
    // Three times the rest period leaves no doubt that packing would have happened by now if the
    // open page did not prevent it.
    stand(3.0 * Managers::GarbageCollectorManager::REST_SECONDS);
    EXPECT_EQ(packed("hidden at rest"), 0u) << "a page is loaded over the grade page";
    Engine::SceneManager::UnloadSceneAsync(Constant::SETTING_SCENENAME);
    ASSERT_TRUE(RunUntil([&] { return !IsLoaded(Constant::SETTING_SCENENAME); }));
    stand(3.0 * Managers::GarbageCollectorManager::REST_SECONDS);
    EXPECT_GT(packed("hidden at rest"), 0u);
    EXPECT_EQ(packed("shown at rest"), 0u);
    // Checked last, because the read counts as use and unpacks the picture. The colour must come
    // back unchanged.
    EXPECT_EQ(hidden->GetPixel(10, 10), INK) << "unpacked when asked for";
}
