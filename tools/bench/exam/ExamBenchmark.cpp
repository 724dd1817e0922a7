// A test's two costs the child can feel: storing one answer (its flag, the answer count, day and
// month, as the flow does after every answer) and opening a test whose five attempt slots are
// all stored, warm (the preferences database already open). On a preferences file beside the
// executable: a real disk, so commits cost what they cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/content/ExamData.h"
#include "app/exam/TestFlow.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane;
using namespace std::chrono;
using GradeProgress::Exam;
using UI::TestMode::TestFlow;

constexpr year_month_day TODAY = 2026y / December / 23;

class Store {
public:
    Store() : _path(std::filesystem::read_symlink("/proc/self/exe").parent_path() /
                    ("bench-exam-" + std::to_string(::getpid()) + ".sqlite3")) {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        Engine::PreferencesStore::SetDefaultFile(_path);
    }
    ~Store() {
        Engine::PreferencesStore::Default().DeleteAll();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(_path.string() + suffix);
    }

private:
    std::filesystem::path _path;
};

std::vector<GradeData::ExamDataGroup> Problems() {
    std::vector<GradeData::ExamDataGroup> problems;
    for (int p = 0; p < TestFlow::PROBLEMS_PER_HALF; ++p) {
        auto kanji = std::make_shared<GradeData::ExamData>();
        kanji->SetName("愛");
        auto yomi = std::make_shared<GradeData::ExamData>();
        yomi->SetName("あい");
        problems.emplace_back(kanji, yomi);
    }
    return problems;
}

void FinishAttempt(TestFlow& flow) {
    while (flow.phase() != TestFlow::Phase::Finished) {
        if (flow.isReadingHalf()) {
            while (flow.AnswerCharacter(true)) {
            }
        } else {
            flow.AnswerKanji(true);
        }
        flow.NextProblem();
    }
}

void BM_StoreOneAnswer(benchmark::State& state) {
    Store store;
    Exam exam(3, 0, false);
    TestFlow flow(exam, Problems());
    flow.Start(TODAY);
    for (auto _ : state) {
        if (flow.isReadingHalf()) {
            state.PauseTiming();
            Engine::PreferencesStore::Default().DeleteAll();
            exam.InitScore();
            flow.Start(TODAY);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(flow.AnswerKanji(true));
        flow.NextProblem();
    }
}
BENCHMARK(BM_StoreOneAnswer)->Unit(benchmark::kMillisecond);

// Five finished attempts stored: opening drops the oldest and starts the fifth slot.
void BM_OpenTestWithFiveFinishedAttempts(benchmark::State& state) {
    Store store;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::PreferencesStore::Default().DeleteAll();
        {
            Exam exam(3, 0, false);
            TestFlow flow(exam, Problems());
            for (int attempt = 0; attempt < Exam::SLOT_COUNT; ++attempt) {
                exam.InitScore();
                flow.Start(TODAY);
                FinishAttempt(flow);
            }
        }
        state.ResumeTiming();
        Exam exam(3, 0, false);
        TestFlow flow(exam, Problems());
        flow.Start(TODAY);
        benchmark::DoNotOptimize(flow.RecordedAnswers());
    }
}
BENCHMARK(BM_OpenTestWithFiveFinishedAttempts)->Unit(benchmark::kMillisecond);

// Four finished attempts and the fifth left after 13 answers: opening resumes it.
void BM_OpenTestResumingTheFifthAttempt(benchmark::State& state) {
    Store store;
    {
        Exam exam(3, 0, false);
        TestFlow flow(exam, Problems());
        for (int attempt = 0; attempt < Exam::SLOT_COUNT - 1; ++attempt) {
            exam.InitScore();
            flow.Start(TODAY);
            FinishAttempt(flow);
        }
        exam.InitScore();
        flow.Start(TODAY);
        for (int k = 0; k < 13; ++k) {
            if (flow.isReadingHalf()) {
                while (flow.AnswerCharacter(true)) {
                }
            } else {
                flow.AnswerKanji(true);
            }
            flow.NextProblem();
        }
    }
    for (auto _ : state) {
        Exam exam(3, 0, false);
        TestFlow flow(exam, Problems());
        flow.Start(TODAY);
        benchmark::DoNotOptimize(flow.RecordedAnswers());
    }
}
BENCHMARK(BM_OpenTestResumingTheFifthAttempt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
