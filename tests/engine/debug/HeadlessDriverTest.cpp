#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Runtime.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "tests/engine/storage/TempDir.h"

using namespace Engine;

namespace {

// Counts drag events, as a writing surface would see a stroke.
class StrokeCounter : public Component, public UI::IPointerDownHandler, public UI::IDragHandler {
public:
    int downs = 0;
    int drags = 0;
    void OnPointerDown(UI::PointerEventData&) override { ++downs; }
    void OnDrag(UI::PointerEventData&) override { ++drags; }
};

GameObject* Box(const std::string& name, Rect rect, Color color, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    auto& t = object->transform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.anchoredPosition = rect.min();
    t.sizeDelta = rect.size();
    object->AddComponent<UI::Image>()->color = color;
    return object;
}

class HeadlessDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        RuntimeOptions options;
        options.headless = true;
        ASSERT_TRUE(Runtime::Start(options));
        SceneManager::RegisterScene("Driver", [this](Scene&) {
            GameObject* panel = Box("Panel", {0, 0, 1600, 1000}, Color::White());
            GameObject* button = Box("Start Button", {100, 100, 300, 100}, Color{1, 0, 0, 1}, panel);
            label = GameObject::Create("Title", panel)->AddComponent<UI::Text>();
            label->text = "はじめ";
            button->AddComponent<UI::Button>()->onClick += [this] {
                ++clicks;
                label->text = "<size=20>" + std::to_string(clicks) + "</size>かい";
            };
            surface = Box("Surface", {800, 200, 400, 400}, Color{0, 0, 1, 1}, panel)->AddComponent<StrokeCounter>();
        });
        SceneManager::LoadScene("Driver");
        FrameLoop::StepFrames(1);
    }
    void TearDown() override { Runtime::Shutdown(); }

    UI::Text* label = nullptr;
    StrokeCounter* surface = nullptr;
    int clicks = 0;
};

}  // namespace

TEST_F(HeadlessDriverTest, TapsByNameAndPathAndChecksTexts) {
    HeadlessDriver driver;
    EXPECT_EQ(driver.Run("tap \"Start Button\"\n"
                         "tap Panel/Start Button\n"
                         "expect-scene Driver\n"
                         "expect-active Panel/Title\n"
                         "expect-text Title 2かい\n"
                         "expect-text Title \"<size=20>2</size>かい\"\n"),
              0);
    EXPECT_EQ(clicks, 2);
}

TEST_F(HeadlessDriverTest, FailingExpectationEndsTheRunAndSaysWhatWasFound) {
    LogCapture log;
    HeadlessDriver driver;
    EXPECT_EQ(driver.Run("expect-text Title おわり\ntap \"Start Button\"", "demo.txt"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "demo.txt: line 1: expect-text: expected \"おわり\", found \"はじめ\""));
    EXPECT_EQ(clicks, 0);  // nothing after the failure ran

    EXPECT_EQ(driver.Run("expect-scene Home"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "found \"Driver\""));
    EXPECT_EQ(driver.Run("tap Missing"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no active object \"Missing\""));
}

TEST_F(HeadlessDriverTest, UnknownCommandsAreRejectedBeforeAnythingRuns) {
    LogCapture log;
    HeadlessDriver driver;
    EXPECT_EQ(driver.Run("tap \"Start Button\"\nfly away\n"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "line 2: unknown command \"fly\""));
    EXPECT_EQ(clicks, 0);
}

TEST_F(HeadlessDriverTest, StrokeMovesOnePointPerFrame) {
    HeadlessDriver driver;
    const int64_t before = Time::frameCount;
    EXPECT_EQ(driver.Run("stroke 900,300 950,320 1000,340 1050,360"), 0);
    EXPECT_EQ(surface->downs, 1);
    EXPECT_EQ(surface->drags, 3);
    EXPECT_EQ(Time::frameCount - before, 5);  // down, three moves, up
}

TEST_F(HeadlessDriverTest, DragMovesAFingerFromTheObjectsCentreInSteadySteps) {
    HeadlessDriver driver;
    const int64_t before = Time::frameCount;
    EXPECT_EQ(driver.Run("drag Surface 0,-100"), 0);
    EXPECT_EQ(surface->downs, 1);
    EXPECT_EQ(surface->drags, 5);  // 100 units at 20 a frame
    EXPECT_EQ(Time::frameCount - before, 7);
    EXPECT_EQ(driver.Run("drag Start Button 5,5"), 0);  // names may hold spaces; short drags take 4 steps
    EXPECT_EQ(driver.Run("drag Surface"), 1);
    EXPECT_EQ(driver.Run("drag Surface 0;5"), 1);
    EXPECT_EQ(driver.Run("drag Nothing 0,5"), 1);
}

TEST_F(HeadlessDriverTest, LiveCommandsHandBackTheFingersStrokesInsteadOfSteppingFrames) {
    const int64_t before = Time::frameCount;
    const LiveRun tap = HeadlessDriver::RunLive("tap \"Start Button\"");
    const LiveRun stroke = HeadlessDriver::RunLive("stroke 900,300 950,320 1000,340");
    ASSERT_TRUE(tap.result.ok) << tap.result.message;
    ASSERT_TRUE(stroke.result.ok) << stroke.result.message;
    FrameLoop::StepFrames(2);
    EXPECT_EQ(Time::frameCount - before, 2);  // only the two stepped here
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(surface->downs, 0);
    ASSERT_EQ(tap.strokes.size(), 1u);
    ASSERT_EQ(tap.strokes[0].size(), 1u);
    ASSERT_EQ(stroke.strokes.size(), 1u);
    EXPECT_EQ(stroke.strokes[0].size(), 3u);

    // The strokes are screen points: played as touches they reach what the command aimed at.
    for (const auto& points : {tap.strokes[0], stroke.strokes[0]}) {
        Input::Inject({InputEvent::Kind::FingerDown, 7, points.front()});
        FrameLoop::StepFrames(1);
        for (const Vector2 point : points) {
            Input::Inject({InputEvent::Kind::FingerMove, 7, point});
            FrameLoop::StepFrames(1);
        }
        Input::Inject({InputEvent::Kind::FingerUp, 7, points.back()});
        FrameLoop::StepFrames(1);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(surface->downs, 1);

    EXPECT_TRUE(HeadlessDriver::RunLive("expect-text Title 1かい").result.ok);
    struct Case {
        const char* line;
        const char* failure;
    };
    for (const Case& c : {Case{"expect-text Title はじめ", "expected \"はじめ\""},
                          Case{"fly away", "unknown command \"fly\""},
                          Case{"expect-scene Driver\nexpect-scene Driver", "one command is run live at a time"},
                          Case{"", "holds 0"}}) {
        const LiveRun run = HeadlessDriver::RunLive(c.line);
        EXPECT_FALSE(run.result.ok) << c.line;
        EXPECT_NE(run.result.message.find(c.failure), std::string::npos) << c.line << ": " << run.result.message;
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(HeadlessDriverTest, BackKeyIsReleasedInItsOwnFrame) {
    bool released = false;
    HeadlessDriver::Register("check-back", [&](const ScriptCommand&, HeadlessDriver&) {
        released = Input::backKeyUp();
        return CommandResult::Ok();
    });
    HeadlessDriver driver;
    EXPECT_EQ(driver.Run("key back\ncheck-back"), 0);
    EXPECT_TRUE(released);
}

TEST_F(HeadlessDriverTest, AppCommandsJoinTheTable) {
    int calls = 0;
    HeadlessDriver::Register("load-all", [&](const ScriptCommand& command, HeadlessDriver&) {
        ++calls;
        return command.args.empty() ? CommandResult::Ok() : CommandResult::Fail("takes nothing");
    });
    HeadlessDriver driver;
    EXPECT_EQ(driver.Run("load-all"), 0);
    EXPECT_EQ(driver.Run("load-all now"), 1);
    EXPECT_EQ(calls, 2);
}

TEST_F(HeadlessDriverTest, ShotWritesTheFrameAndLogGoesToAFile) {
    const Engine::Testing::TempDir scratch;
    const std::filesystem::path& dir = scratch.path();
    const std::string shot = (dir / "screen.png").string();
    const std::string logFile = (dir / "run.log").string();
    HeadlessDriver driver;
    ASSERT_EQ(driver.Run("log \"" + logFile + "\"\nframes 1\nshot \"" + shot + "\"\n"), 0);
    auto picture = Image::LoadFile(shot);
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->width(), 1600);
    EXPECT_EQ(picture->GetPixel(150, 150), (Color32{255, 0, 0, 255}));  // the button
    EXPECT_EQ(picture->GetPixel(1000, 400), (Color32{0, 0, 255, 255}));  // the surface
    EXPECT_EQ(picture->GetPixel(1400, 900), (Color32{255, 255, 255, 255}));
    EXPECT_TRUE(std::filesystem::file_size(logFile) > 0);
}

TEST_F(HeadlessDriverTest, PixelExpectationsReadTheLastFrame) {
    LogCapture log;
    HeadlessDriver driver;
    EXPECT_EQ(driver.Run("expect-pixel 150 150 #FF0000\nexpect-pixel 1000 400 #0000FF\nexpect-pixel 1400 900 #FAFAFA 5"), 0);
    EXPECT_EQ(driver.Run("expect-pixel 150 150 #00FF00"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "expected #00FF00 at (150, 150), found #FF0000"));
    EXPECT_EQ(driver.Run("expect-pixel 150 150 red"), 1);
}

TEST(HeadlessDriverDataTest, ChecksFilesOfTheDataDirectoryAndPreferences) {
    Engine::Testing::TempDir dir;
    DataPaths::SetPersistentDataPath(dir.path());
    PreferencesStore::SetDefaultFile(dir / "preferences.sqlite3");
    ASSERT_TRUE(Files::WriteAtomic(dir / "data_train" / "kanji.model", std::string_view("model")));
    PreferencesStore::Default().SetInt("initLoad", 1);
    PreferencesStore::Default().SetString("name", "たろう");
    HeadlessDriver driver;
    EXPECT_EQ(driver.Run("expect-file data_train/kanji.model\nexpect-pref initLoad 1\nexpect-pref name たろう"), 0);
    LogCapture log;
    EXPECT_EQ(driver.Run("expect-file 3_grade_progress.txt"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "there is no file"));
    EXPECT_EQ(driver.Run("expect-pref initLoad 2"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "expected preference \"initLoad\" = 2, found 1"));
    EXPECT_EQ(driver.Run("expect-pref missing 1"), 1);

    EXPECT_EQ(driver.Run("expect-no-file 3_grade_progress.txt\nexpect-no-pref missing\nset-pref count 7\nset-pref word 7 days"
                         "\nexpect-pref count 7\nexpect-pref word 7 days"), 0);
    EXPECT_EQ(PreferencesStore::Default().GetInt("count", 0), 7);
    EXPECT_EQ(PreferencesStore::Default().GetString("word", ""), "7 days");
    EXPECT_EQ(driver.Run("expect-no-file data_train/kanji.model"), 1);
    EXPECT_EQ(driver.Run("expect-no-pref initLoad"), 1);
}

TEST_F(HeadlessDriverTest, InactiveObjectsButtonsAndTheLogAreChecked) {
    GameObject* hidden = GameObject::Find("Panel/Start Button");
    HeadlessDriver driver;
    EXPECT_EQ(driver.Run("expect-interactable \"Start Button\" yes"), 0);
    hidden->GetComponent<UI::Button>()->interactable = false;
    EXPECT_EQ(driver.Run("expect-interactable \"Start Button\" no"), 0);
    EXPECT_EQ(driver.Run("expect-interactable \"Start Button\" yes"), 1);
    hidden->SetActive(false);
    EXPECT_EQ(driver.Run("expect-inactive \"Start Button\"\nexpect-inactive Panel/Start Button"), 0);
    EXPECT_EQ(driver.Run("expect-inactive Panel"), 1);
    EXPECT_EQ(driver.Run("expect-inactive Nowhere"), 1);

    Log::Info("Garbage Collected...");
    Log::Info("Garbage Collected...");
    EXPECT_EQ(driver.Run("expect-log \"Garbage Collected...\"\nexpect-log \"Garbage Collected...\" 2\nexpect-log never 0"), 0);
    LogCapture log;
    EXPECT_EQ(driver.Run("expect-log \"Garbage Collected...\" 1"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "expected 1 log lines holding \"Garbage Collected...\", found 2"));
}

TEST_F(HeadlessDriverTest, SoundsAndLinksAreCountedFromTheStartOfTheRun) {
    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    HeadlessDriver driver;
    EXPECT_EQ(driver.Run("expect-sound ding 0"), 0);
    source->PlayOneShot(AudioClip::Beep(440.0f, 0.1f, "sound/ding.ogg"));
    source->PlayOneShot(AudioClip::Beep(440.0f, 0.1f, "ding"));
    EXPECT_EQ(driver.Run("expect-sound ding\nexpect-sound ding 2\nexpect-sound any"), 0);
    EXPECT_EQ(driver.Run("expect-sound ding 3"), 1);
    EXPECT_EQ(driver.Run("expect-url https://example.org/privacy"), 1);
    Platform::OpenURL("https://example.org/privacy");
    EXPECT_EQ(driver.Run("expect-url https://example.org/privacy"), 0);
}

TEST_F(HeadlessDriverTest, AQuitMustBeExpected) {
    GameObject::Find("Start Button")->GetComponent<UI::Button>()->onClick += [] { Application::Quit(); };
    HeadlessDriver driver;
    EXPECT_EQ(driver.Run("expect-quit"), 1);
    LogCapture log;
    EXPECT_EQ(driver.Run("tap \"Start Button\"\nwait 1"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the app quit before line 2 (wait)"));
    EXPECT_EQ(driver.Run("expect-scene Driver"), 1);
    EXPECT_EQ(driver.Run("expect-quit\nwait 1"), 0);
    Application::ClearQuitRequest();
    EXPECT_EQ(driver.Run("tap \"Start Button\""), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the app quit at the end of the script, where no expect-quit stands"));
    Application::ClearQuitRequest();
    EXPECT_EQ(driver.Run("tap \"Start Button\"\nexpect-quit"), 0);
    Application::ClearQuitRequest();
}
