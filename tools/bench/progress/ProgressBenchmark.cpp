// Start-up of the play data (first run with the layout repair, and a later run) and the save
// after a kanji is cleared, on files beside the executable (a real disk: flushes cost what they
// cost).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/progress/Grade.h"
#include "app/progress/PlayData.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"

namespace {

using Tarvesk::Omblen::Stelvane::Managers::PlayData;

// A fresh data folder with its own preferences store, removed at the end.
class DataFolder {
public:
    explicit DataFolder(const std::string& name)
        : _path(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                ("bench-progress-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
        Engine::DataPaths::SetPersistentDataPath(_path);
        Engine::PreferencesStore::SetDefaultFile(_path / "preferences.sqlite3");
    }
    ~DataFolder() {
        Engine::PreferencesStore::SetDefaultFile(_path.parent_path() / "bench-progress-unused.sqlite3");
        std::filesystem::remove_all(_path);
        std::filesystem::remove(_path.parent_path() / "bench-progress-unused.sqlite3");
    }

private:
    std::filesystem::path _path;
};

void Start(PlayData& data) {
    data.Init();
    data.InitGrades();
}

void BM_FirstRunInitAndInitGrades(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            DataFolder folder("first-" + std::to_string(run++));
            PlayData data;
            state.ResumeTiming();
            Start(data);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstRunInitAndInitGrades)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SecondRunInitAndInitGrades(benchmark::State& state) {
    DataFolder folder("second");
    {
        PlayData first;
        Start(first);
    }
    for (auto _ : state) {
        PlayData data;
        Start(data);
    }
}
BENCHMARK(BM_SecondRunInitAndInitGrades)->Iterations(50)->Unit(benchmark::kMillisecond)->UseRealTime();

// The most a start reads: every test of both kinds with four finished attempts and one half done.
void BM_SecondRunAllTestsTaken(benchmark::State& state) {
    DataFolder folder("tests-taken");
    {
        PlayData first;
        Start(first);
        for (auto& kind : first.currentGrades()->examContents) {
            for (auto& exam : kind.exams) {
                for (int attempt = 0; attempt < 5; ++attempt) {
                    const int answers = attempt < 4 ? 20 : 10;
                    for (int n = 0; n < answers; ++n) exam.SetScoreProgress(n, n % 3 != 0);
                    exam.InitScore();
                }
            }
        }
    }
    for (auto _ : state) {
        PlayData data;
        Start(data);
    }
}
BENCHMARK(BM_SecondRunAllTestsTaken)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SetKanjiAsClear(benchmark::State& state) {
    DataFolder folder("clear");
    PlayData data;
    Start(data);
    bool value = true;
    for (auto _ : state) {
        data.SetKanjiAsClear(3, value);
        value = !value;
    }
}
BENCHMARK(BM_SetKanjiAsClear)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
