#include "app/debugtools/Sitting.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "app/content/AssetBundleManager.h"
#include "app/content/KanjiData.h"
#include "app/menu/GameSelectManager.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/menu/MainPagePhase.h"
#include "app/progress/Constant.h"
#include "app/progress/Grade.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Clock = std::chrono::steady_clock;
using UI::GameSelectManager;
using UI::MainPagePhase;
using Utilities::Constant;

namespace {

constexpr GameType GAMES[] = {GameType::Renshuu, GameType::KanjiKakunin, GameType::YomiGana, GameType::Test, GameType::Tsuika};
// How long a launch may take in real time (archives open on worker threads).
constexpr auto LAUNCH_DEADLINE = std::chrono::seconds(60);
// Frames for one way back (the game's slide-out, the tabs' page flip).
constexpr int RETURN_FRAMES = 600;
// At most this many frames in each game, and on the grade page after it (the reclaims of the way
// back run here): a visit moves on once the screen stands still.
constexpr int STAY_FRAMES = 60;

const std::string& SceneOf(GameType game) {
    switch (game) {
        case GameType::KanjiKakunin:
        case GameType::YomiGana: return Constant::KANJIKAKUNIN_SCENENAME;
        case GameType::Test:
        case GameType::Tsuika: return Constant::TESTMENU_SCENENAME;
        default: return Constant::LESSONDRILL_SCENENAME;
    }
}

// Whether the lesson tabs offer the game for the lesson: a lesson too short for a test has none.
bool Offers(GameType game, int lesson) {
    if (game != GameType::Test && game != GameType::Tsuika) return true;
    GradeProgress::Grade* grade = Managers::PlayDataManager::instance()->currentGrades();
    const size_t kind = game == GameType::Tsuika ? 1 : 0;
    return grade && grade->examContents.size() > kind && lesson < static_cast<int>(grade->examContents[kind].exams.size());
}

size_t OpenArchives() {
    auto* bundles = Engine::Singleton<Managers::AssetBundleManager>::Get();
    return bundles ? bundles->assetBundleDictionary().size() : 0;
}

}  // namespace

size_t Sitting::ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

std::string Sitting::Play(int lessons, const std::function<void(const SittingVisit&)>& onVisit) {
    for (int lesson = 0; lesson < lessons; ++lesson) {
        for (GameType game : GAMES) {
            if (!Offers(game, lesson)) continue;
            SittingVisit visit;
            if (std::string failure = Visit(lesson, game, visit); !failure.empty())
                return fmt::format("lesson {0}, {1}: {2}", lesson, GameTypeName(game), failure);
            if (onVisit) onVisit(visit);
        }
    }
    return {};
}

std::string Sitting::Visit(int lesson, GameType game, SittingVisit& visit) {
    GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get();
    if (!main) return fmt::format("the home scene \"{0}\" is not loaded", Constant::GRADESELECT_SCENENAME);
    if (main->phase != MainPagePhase::Mainpage)
        return fmt::format("the visit did not start on the grade page (phase {0})", UI::MainPagePhaseName(main->phase));
    visit.lesson = lesson;
    visit.game = game;

    // The launch's reclaim runs the moment the lesson has loaded: it marks the end of the load.
    std::optional<Clock::time_point> loaded;
    auto* collector = Managers::GarbageCollectorManager::instance();
    if (!collector) return "there is no garbage collector manager";
    Engine::EventToken token = collector->OndoneCollectingGarbage.Subscribe([&loaded] {
        if (!loaded) loaded = Clock::now();
    });
    main->OpenContent(static_cast<int>(game));
    const size_t archivesBefore = OpenArchives();
    const bool isTest = game == GameType::Test || game == GameType::Tsuika;
    const Clock::time_point tap = Clock::now();
    if (!main->LaunchGame(game, lesson, isTest ? -1 : 0)) {
        collector->OndoneCollectingGarbage.Unsubscribe(token);
        return fmt::format("the launch was dropped (phase {0})", UI::MainPagePhaseName(main->phase));
    }
    const std::string& scene = SceneOf(game);
    auto arrived = [&] {
        Engine::Scene* active = Engine::SceneManager::GetActiveScene();
        return main->phase == MainPagePhase::InGame && !main->isLoading() && active && active->name() == scene;
    };
    const Clock::time_point deadline = tap + LAUNCH_DEADLINE;
    while (!arrived()) {
        if (Clock::now() > deadline || (!main->isLaunching() && main->phase != MainPagePhase::InGame)) break;
        _step();
        if (!arrived()) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    collector->OndoneCollectingGarbage.Unsubscribe(token);
    if (!arrived()) return fmt::format("{0} did not open (phase {1})", scene, UI::MainPagePhaseName(main->phase));
    visit.loadSeconds = std::chrono::duration<double>(loaded.value_or(Clock::now()) - tap).count();
    visit.cold = OpenArchives() > archivesBefore;

    StepUntilStill();
    PressBack();
    if (!StepUntil([&] { return main->phase == MainPagePhase::KanjiSelect; }, RETURN_FRAMES))
        return fmt::format("the back key did not leave the game (phase {0})", UI::MainPagePhaseName(main->phase));
    PressBack();
    if (!StepUntil([&] { return main->phase == MainPagePhase::Mainpage; }, RETURN_FRAMES))
        return fmt::format("the back key did not leave the lesson tabs (phase {0})", UI::MainPagePhaseName(main->phase));
    StepUntilStill();
    visit.residentBytes = ResidentBytes();
    return {};
}

void Sitting::PressBack() {
    Engine::Input::Inject({Engine::InputEvent::Kind::KeyDown, 0, {}, Engine::KeyCode::Escape});
    _step();
    Engine::Input::Inject({Engine::InputEvent::Kind::KeyUp, 0, {}, Engine::KeyCode::Escape});
    _step();
}

void Sitting::StepUntilStill() {
    const Engine::Renderer* renderer = Engine::Renderer::instance();
    int still = 0;
    for (int frame = 0; frame < STAY_FRAMES && still < 2; ++frame) {
        const uint64_t drawn = renderer ? renderer->framesBegun() : 0;
        _step();
        still = renderer && renderer->framesBegun() == drawn ? still + 1 : 0;
    }
}

bool Sitting::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames && !condition(); ++frame) _step();
    return condition();
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
