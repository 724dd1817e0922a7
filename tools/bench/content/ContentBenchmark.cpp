// The content loader on the shipped data of the build: building the records of all six
// grades, lesson loads from cold (no archive open) and warm (archives kept open), and the image
// store saving and reading back a handwriting image. KD_SHIPPED_DIR in the environment points it
// at other shipped data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/content/AssetBundleManager.h"
#include "app/content/ContentDecoders.h"
#include "app/content/KanjiData.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/OrderGenerator.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane;

// The app's managers on a scratch data folder and the shipped data of the build.
class LoaderApp {
public:
    LoaderApp() : _data(std::filesystem::temp_directory_path() / ("bench-content-" + std::to_string(::getpid()))) {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        std::filesystem::create_directories(_data);
        Engine::DataPaths::SetPersistentDataPath(_data);
        const char* shipped = std::getenv("KD_SHIPPED_DIR");
        Engine::DataPaths::SetShippedDataPath(shipped ? shipped : KD_SHIPPED_DIR);
        Engine::PreferencesStore::SetDefaultFile(_data / "preferences.sqlite3");
        Engine::PreferencesStore::Default().SetInt("ss_rawImage_size-x", 400);
        Engine::PreferencesStore::Default().SetInt("ss_rawImage_size-y", 400);
        Engine::Runtime::Start({.headless = true});
        GradeData::RegisterContentDecoders();
        Engine::GameObject::Create("Asset Bundle Manager")->AddComponent<Managers::AssetBundleManager>();
        images = Engine::GameObject::Create("Image Data Manager")->AddComponent<Utilities::SaveData::ImageDataManager>();
        Engine::GameObject* object = Engine::GameObject::Create("Play Data Manager");
        playData = object->AddComponent<Managers::PlayDataManager>();
        object->AddComponent<GradeData::KanjiData>();
        playData->Init();
        playData->InitGrades();
    }
    ~LoaderApp() {
        Engine::FrameLoop::Reset();
        Engine::Runtime::Shutdown();
        std::filesystem::remove_all(_data);
    }

    // Runs a lesson load to its end; the time of the work it took, waits left out.
    double Load(int lesson, int content, int& frames) {
        bool done = false;
        frames = 0;
        // Steps run inside LoadAsset until the first wait: work too.
        const auto begin = std::chrono::steady_clock::now();
        playData->LoadAsset(3, content, lesson, {}, [&done] { done = true; });
        double work = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        while (!done) {
            const auto start = std::chrono::steady_clock::now();
            Engine::FrameLoop::StepFrames(1);
            work += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++frames;
            // Archives open on worker threads; waiting for them is not work of the frames.
            if (!done) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return work;
    }

    Managers::PlayDataManager* playData = nullptr;
    Utilities::SaveData::ImageDataManager* images = nullptr;

private:
    std::filesystem::path _data;
};

LoaderApp& App() {
    static LoaderApp app;
    return app;
}

void BM_InitAllGrades(benchmark::State& state) {
    GradeData::KanjiData* loader = App().playData->kanjiData();
    for (auto _ : state) loader->Init(Managers::AssetBundleManager::instance());
}
BENCHMARK(BM_InitAllGrades)->Unit(benchmark::kMillisecond);

// A lesson load; `cold` releases every archive first. Reports the frames' work, not the waits.
void LessonLoad(benchmark::State& state, int content, bool cold) {
    int frames = 0;
    for (auto _ : state) {
        if (cold) App().playData->ForceUnloadAsset();
        state.SetIterationTime(App().Load(0, content, frames));
    }
    state.counters["frames"] = frames;
}
void BM_PracticeLoadCold(benchmark::State& state) { LessonLoad(state, 0, true); }
void BM_PracticeLoadWarm(benchmark::State& state) { LessonLoad(state, 0, false); }
void BM_CheckLoadWarm(benchmark::State& state) { LessonLoad(state, 1, false); }
void BM_TestLoadWarm(benchmark::State& state) { LessonLoad(state, 3, false); }
BENCHMARK(BM_PracticeLoadCold)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PracticeLoadWarm)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckLoadWarm)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestLoadWarm)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SaveHandwriting400(benchmark::State& state) {
    auto ink = std::make_shared<Engine::Image>(400, 400, Engine::Color32{255, 255, 255, 0});
    for (int i = 0; i < 400; ++i) ink->SetPixel(i, i, Engine::Color32{0, 0, 0, 255});
    for (auto _ : state) App().images->SaveTexture(ink, 3, 1, 0);
}
BENCHMARK(BM_SaveHandwriting400)->Unit(benchmark::kMillisecond);

// What the store does for an image it has not cached: read the file and decode it.
void BM_ReadBackHandwriting400(benchmark::State& state) {
    const std::filesystem::path file = Utilities::SaveData::ImageDataManager::FileOf("kanji_3_1_00");
    for (auto _ : state) {
        std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(file);
        benchmark::DoNotOptimize(Engine::Image::DecodePng(*bytes, file.string()));
    }
}
BENCHMARK(BM_ReadBackHandwriting400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
