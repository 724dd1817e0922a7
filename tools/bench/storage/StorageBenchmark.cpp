// Preferences store and atomic file write latencies. Each figure is measured on a file beside
// the executable (a real disk, not a memory file system, so the flushes cost what they cost).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"

namespace {

std::filesystem::path BenchFolder() {
    auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                  ("bench-storage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// Times each iteration and reports median and 99th percentile in milliseconds.
template <class Work>
void MeasureEach(benchmark::State& state, Work work) {
    std::vector<double> millis;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        work();
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
    state.counters["max_ms"] = millis.back();
}

void BM_PreferencesSetInt(benchmark::State& state) {
    auto folder = BenchFolder();
    {
        Engine::PreferencesStore store(folder / "preferences.sqlite3");
        int i = 0;
        MeasureEach(state, [&] {
            store.SetInt("qavelo-clear3_0_" + std::to_string(i % 202), i);
            ++i;
        });
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferencesSetInt)->Iterations(5000)->UseRealTime();

void BM_PreferencesGet1000Keys(benchmark::State& state) {
    auto folder = BenchFolder();
    {
        Engine::PreferencesStore store(folder / "preferences.sqlite3");
        std::vector<std::string> keys;
        for (int i = 0; i < 1000; ++i) {
            keys.push_back("exam" + std::to_string(i));
            store.SetInt(keys.back(), i);
        }
        MeasureEach(state, [&] {
            int sum = 0;
            for (const std::string& key : keys) sum += store.GetInt(key);
            benchmark::DoNotOptimize(sum);
        });
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferencesGet1000Keys)->Iterations(200)->UseRealTime();

void BM_WriteAtomic10kB(benchmark::State& state) {
    auto folder = BenchFolder();
    std::string content(10 * 1024, 'k');
    MeasureEach(state, [&] { Engine::Files::WriteAtomic(folder / "3_grade_progress.txt", content); });
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteAtomic10kB)->Iterations(500)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
