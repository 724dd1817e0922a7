// Figures of the home scene, headless at 1600 × 1000 with the shipped data: a frame of the main
// page while the loading overlay shows (median and 99th percentile), and a tap on a kanji to the
// first frame of the game's scene with the lesson's archives already open, not counting the
// overlay's fade-out (a fixed wait, set to nothing here).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "app/menu/GameSelectManager.h"
#include "app/menu/LoadingScreenManager.h"
#include "app/progress/Constant.h"
#include "app/scenes/AppScenes.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"

using namespace Tarvesk::Omblen::Stelvane;
using Clock = std::chrono::steady_clock;
using UI::GameSelectManager;
using UI::MainPagePhase;
using Utilities::Constant;

namespace {

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void ReportPercentiles(benchmark::State& state, std::vector<double>& millis) {
    if (millis.empty()) return;
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
}

// The app started on a fresh data directory, past the splash scene, on the grade page.
GameSelectManager* StartOnTheGradePage() {
    static GameSelectManager* main = [] {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "kd-bench-shell";
        std::filesystem::remove_all(data);
        Engine::DataPaths::SetPersistentDataPath(data);
        Engine::PreferencesStore::SetDefaultFile(data / "preferences.sqlite3");
        Engine::RuntimeOptions options;
        options.headless = true;
        Engine::Runtime::Start(options);
        Scenes::RegisterAppScenes();
        Engine::SceneManager::LoadScene(Constant::SPLASHSCREEN_SCENENAME);
        while (!Engine::Singleton<GameSelectManager>::Get()) Engine::FrameLoop::StepFrames(1);
        Engine::FrameLoop::StepFrames(2);
        return Engine::Singleton<GameSelectManager>::Get();
    }();
    return main;
}

// Runs frames (and real time, for the archive threads) until the condition holds.
void RunUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        Engine::FrameLoop::StepFrames(1);
        if (!condition()) std::this_thread::yield();
    }
}

void BM_MainPageFrameWithLoadingOverlay(benchmark::State& state) {
    GameSelectManager* main = StartOnTheGradePage();
    main->loadingScreen->TurnOnLoading();
    std::vector<double> millis;
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 30 == 0) main->loadingScreen->SetProgress(static_cast<float>(frame % 300) / 300.0f);
        const auto start = Clock::now();
        Engine::FrameLoop::StepFrames(1);
        millis.push_back(Millis(Clock::now() - start));
    }
    main->loadingScreen->TurnOffLoading();
    Engine::FrameLoop::AdvanceSeconds(1.5);
    ReportPercentiles(state, millis);
}
BENCHMARK(BM_MainPageFrameWithLoadingOverlay)->Iterations(600)->Unit(benchmark::kMillisecond);

void BM_TapOnAKanjiToTheGamesFirstFrame(benchmark::State& state) {
    GameSelectManager* main = StartOnTheGradePage();
    main->loadingScreen->fadeOutDuration = 0.0f;
    main->OpenContent(0);
    auto gameLoaded = [] { return Engine::SceneManager::GetSceneByName(Constant::LESSONDRILL_SCENENAME) != nullptr; };
    auto closeGame = [&] {
        Engine::SceneManager::UnloadSceneAsync(Constant::LESSONDRILL_SCENENAME);
        Engine::FrameLoop::StepFrames(2);
        main->SetSceneStatus(0, false);
        main->phase = MainPagePhase::KanjiSelect;
    };
    // The first launch opens the lesson's archives; they stay open for the ones measured.
    main->LaunchGame(GameType::Renshuu, 0, 0);
    RunUntil(gameLoaded);
    closeGame();
    std::vector<double> millis;
    int kanji = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        main->LaunchGame(GameType::Renshuu, 0, kanji++ % 10);
        RunUntil(gameLoaded);
        millis.push_back(Millis(Clock::now() - start));
        state.PauseTiming();
        closeGame();
        state.ResumeTiming();
    }
    ReportPercentiles(state, millis);
}
BENCHMARK(BM_TapOnAKanjiToTheGamesFirstFrame)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
