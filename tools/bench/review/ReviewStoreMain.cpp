// bench-review-store: the review log on a real disk (a folder beside the executable). Prints:
//   review-record rows=N mean_ms=… p99_ms=…   one review recorded (row, count and state in one
//                                             transaction), as the log grows to N rows
//   review-load rows=N ms=…                   the whole log read and replayed, as at a start
//   clear-alone answers=N mean_ms=… p99_ms=…  a kanji cleared without a review (the progress
//                                             file saved), to compare with
//   review-with-clear answers=N mean_ms=… p99_ms=…
//                                             a kanji check's right answer: its review and the
//                                             clear as one operation of the progress repository
//                                             (one transaction, then the progress file saved)
// Run from an optimised build: build-release/bin/bench-review-store.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/progress/PlayData.h"
#include "app/progress/ProgressRepository.h"
#include "app/review/ReviewStore.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane;
using namespace Tarvesk::Omblen::Stelvane::Review;
using Clock = std::chrono::steady_clock;

constexpr int ROWS = 3000;
constexpr int KANJI = 202;
constexpr std::int64_t FIRST_TIME = 1778500800;  // 2026-05-11
constexpr std::int64_t HOUR = 3600;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void PrintTimes(const char* name, const char* count, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times) sum += t;
    std::printf("%s %s=%zu mean_ms=%.3f p99_ms=%.3f\n", name, count, times.size(), sum / times.size(),
                times[static_cast<size_t>(times.size() * 0.99)]);
}

}  // namespace

int main() {
    // The figures only: the saves' log lines would bury them.
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Warning);
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                                         ("bench-review-store-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Made-up kanji: the code points after 一, one per item of the grade.
    std::vector<std::string> kanji;
    for (int k = 0; k < KANJI; ++k) {
        const char32_t c = U'\u4E00' + k;
        kanji.push_back({static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                         static_cast<char>(0x80 | (c & 0x3F))});
    }
    auto any = [](const std::string&) { return true; };
    std::vector<double> times;
    {
        Engine::PreferencesStore preferences(folder / "preferences.sqlite3");
        ReviewStore store(preferences, 4, any);
        std::mt19937 random(4);
        for (int n = 0; n < ROWS; ++n) {
            const ReviewItem item{kanji[random() % KANJI], random() % 2 ? ItemKind::Writing : ItemKind::Reading};
            const auto start = Clock::now();
            store.Record(item, FIRST_TIME + n * HOUR, 1 + static_cast<int>(random() % 4));
            times.push_back(Milliseconds(Clock::now() - start));
        }
    }
    PrintTimes("review-record", "rows", times);
    {
        Engine::PreferencesStore preferences(folder / "preferences.sqlite3");
        ReviewStore store(preferences, 4, any);
        const auto start = Clock::now();
        store.Load(FIRST_TIME + ROWS * HOUR);
        std::printf("review-load rows=%d ms=%.1f\n", store.RowCount(), Milliseconds(Clock::now() - start));
    }
    {
        // The check's answers of a whole grade (its first 200 kanji), each cleared with its review.
        Engine::DataPaths::SetPersistentDataPath(folder / "child");
        std::filesystem::create_directories(folder / "child");
        Engine::PreferencesStore::SetDefaultFile(folder / "child" / "preferences.sqlite3");
        Managers::PlayData data;
        data.Init();
        data.InitGrades();
        GradeProgress::ProgressRepository progress(data, [] { return nullptr; });
        ReviewStore store(Engine::PreferencesStore::Default(), 4, any);
        std::vector<double> alone, answers;
        for (int k = 0; k < 200; ++k) {
            // The reading check's kanji alone, the kanji check's with their reviews, in turn.
            const GradeProgress::KanjiAddress plain{data.currentGradeId(), 2, k / 10, k % 10};
            auto start = Clock::now();
            progress.SetCleared(plain, true);
            alone.push_back(Milliseconds(Clock::now() - start));
            const GradeProgress::KanjiAddress at{data.currentGradeId(), 1, k / 10, k % 10};
            start = Clock::now();
            const auto review = store.Alongside({{{kanji[k], ItemKind::Writing}, 3}}, FIRST_TIME + k * HOUR);
            progress.SetCleared(at, true, review.value_or(GradeProgress::AlongsideWrites{}));
            answers.push_back(Milliseconds(Clock::now() - start));
        }
        PrintTimes("clear-alone", "answers", alone);
        PrintTimes("review-with-clear", "answers", answers);
        Engine::DataPaths::SetPersistentDataPath({});
    }
    std::filesystem::remove_all(folder);
    return 0;
}
