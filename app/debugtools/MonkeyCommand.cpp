#include "app/debugtools/MonkeyCommand.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <random>
#include <vector>

#include "app/menu/GameSelectManager.h"
#include "app/progress/Constant.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/debug/ButtonReach.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::HeadlessDriver;
using UI::MainPagePhase;
using Utilities::Constant;

namespace {

constexpr int CHECK_EVERY = 100;
// A phase may trail its scene by the frames of a load or an unload.
constexpr int SETTLE_FRAMES = 60;
// The longest a page may rightly hold its buttons behind blockers (a capture, a page flip, a
// mode switch, a slide, one after another): past it a button that does not answer is dead.
constexpr int BLOCKED_FRAMES = 300;
constexpr float CANVAS_WIDTH = 1600.0f;
constexpr float CANVAS_HEIGHT = 1000.0f;

class Monkey {
public:
    Monkey(HeadlessDriver& driver, unsigned seed) : _driver(driver), _random(seed) {}

    // One random action and the frames after it; the frames it took.
    int Act() {
        const int roll = Pick(100);
        if (roll < 60) {
            TapSomething();
        } else if (roll < 85) {
            Scribble();
        } else if (roll < 95) {
            // The back key on the title scene quits the app: a child there would just start again.
            if (Engine::SceneManager::GetActiveScene() &&
                Engine::SceneManager::GetActiveScene()->name() != Constant::MAINMENU_SCENENAME)
                PressBack();
        }
        const int frames = 2 + Pick(30);
        HeadlessDriver::StepFrames(frames);
        // A quit asked for by the play is taken back: the soak goes on.
        if (Engine::Application::isQuitRequested()) {
            Engine::Application::ClearQuitRequest();
            ++quits;
        }
        return frames;
    }

    // What is wrong now; empty when nothing is.
    static std::string Mismatch() {
        auto* main = Engine::Singleton<UI::GameSelectManager>::Get();
        if (!main) return {};
        // The scenes loaded over the home scene: a game, the settings page or the name drawer.
        bool gameLoaded = false;
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
            const std::string& name = Engine::SceneManager::GetSceneAt(i)->name();
            for (const std::string* scene : {&Constant::LESSONDRILL_SCENENAME, &Constant::KANJIKAKUNIN_SCENENAME,
                                             &Constant::TESTMENU_SCENENAME, &Constant::SETTING_SCENENAME,
                                             &Constant::NAMEDRAWER_SCENENAME})
                gameLoaded = gameLoaded || name == *scene;
        }
        const MainPagePhase phase = main->phase;
        if (phase == MainPagePhase::InGame && !gameLoaded) return "the phase is InGame but no game, settings or name scene is loaded";
        if ((phase == MainPagePhase::Mainpage || phase == MainPagePhase::KanjiSelect) && gameLoaded)
            return fmt::format("the phase is {0} while a game scene is loaded", UI::MainPagePhaseName(phase));
        return {};
    }

    int taps = 0;
    int strokes = 0;
    int backs = 0;
    int quits = 0;

private:
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }

    void TapSomething() {
        std::vector<Engine::GameObject*> buttons;
        for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i)
            for (Engine::GameObject* root : Engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
                for (Engine::UI::Button* button : root->GetComponentsInChildren<Engine::UI::Button>())
                    if (button->gameObject()->activeInHierarchy() && button->IsInteractable())
                        buttons.push_back(button->gameObject());
        if (buttons.empty()) return;
        Engine::GameObject* button = buttons[static_cast<size_t>(Pick(static_cast<int>(buttons.size())))];
        _driver.PointerDown(button->transform().worldRect().center());
        _driver.PointerUp();
        ++taps;
    }

    void Scribble() {
        Engine::Vector2 point{Between(100.0f, CANVAS_WIDTH - 100.0f), Between(100.0f, CANVAS_HEIGHT - 100.0f)};
        _driver.PointerDown(point);
        for (int step = 8 + Pick(30); step > 0; --step) {
            point.x = std::clamp(point.x + Between(-25.0f, 25.0f), 0.0f, CANVAS_WIDTH);
            point.y = std::clamp(point.y + Between(-25.0f, 25.0f), 0.0f, CANVAS_HEIGHT);
            _driver.PointerMove(point);
        }
        _driver.PointerUp();
        ++strokes;
    }

    void PressBack() {
        HeadlessDriver::PressBackKey();
        ++backs;
    }

    HeadlessDriver& _driver;
    std::mt19937 _random;
};

CommandResult RunMonkey(const Engine::ScriptCommand& command, HeadlessDriver& driver) {
    const auto seed = command.Number(0);
    const auto frames = command.Number(1);
    if (command.args.size() != 2 || !seed || !frames || *frames < 0) return CommandResult::Fail("usage: monkey SEED FRAMES");
    Monkey monkey(driver, static_cast<unsigned>(*seed));
    Engine::LogCapture errors;
    int played = 0;
    int nextCheck = CHECK_EVERY;
    while (played < *frames) {
        played += monkey.Act();
        if (std::vector<std::string> dead = Engine::ButtonReach::DeadButtons(); !dead.empty()) {
            // Blockers may rightly follow one another (a page turn, then a mode switch): a button
            // is dead only when it does not answer for BLOCKED_FRAMES frames on end.
            for (int waited = 0; !dead.empty() && waited < BLOCKED_FRAMES; ++waited) {
                HeadlessDriver::StepFrames(1);
                ++played;
                dead = Engine::ButtonReach::DeadButtons();
            }
            if (!dead.empty())
                return CommandResult::Fail(fmt::format("after {0} frames of random play shown buttons do not answer: {1}",
                                                       played, fmt::join(dead, "; ")));
        }
        if (played < nextCheck) continue;
        nextCheck += CHECK_EVERY;
        for (const Engine::LogEntry& entry : errors.entries())
            if (entry.level == Engine::LogLevel::Error)
                return CommandResult::Fail(fmt::format("after {0} frames of random play an error was logged: {1}", played,
                                                       entry.message));
        if (!Monkey::Mismatch().empty()) {
            HeadlessDriver::StepFrames(SETTLE_FRAMES);
            if (std::string mismatch = Monkey::Mismatch(); !mismatch.empty())
                return CommandResult::Fail(fmt::format("after {0} frames of random play {1}", played, mismatch));
        }
    }
    Engine::Log::Info("monkey: {0} frames, {1} taps, {2} strokes, {3} back keys, {4} quits taken back", played, monkey.taps,
                      monkey.strokes, monkey.backs, monkey.quits);
    return CommandResult::Ok();
}

}  // namespace

void RegisterMonkeyCommand() { HeadlessDriver::Register("monkey", RunMonkey); }

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
