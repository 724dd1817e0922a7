// Figures of the writing surfaces, headless at 1600 × 1000 with the shipped data:
//   - a frame with a check surface, ten finished strokes and a live trail following the finger
//     (median and 99th percentile; the trail is drawn in the frame of the touch);
//   - from the last stroke's lift to the recognizer's answer on the kanji check's surface in
//     direct mode (the lift's frame, which hands the stroke to the recognizer, plus the
//     recognition itself; the idle pause before it is left out).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/debugtools/WritingStrokeData.h"
#include "app/handwrite/DataTrainReader.h"
#include "app/handwrite/IAnswerChecker.h"
#include "app/handwrite/KakuninDrawer.h"
#include "app/handwrite/Recognition.h"
#include "app/handwrite/WritingSurface.h"
#include "app/scenes/LayoutHelpers.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/storage/DataPaths.h"
#include "engine/ui/Canvas.h"

using namespace Engine;
using namespace Tarvesk::Omblen::Stelvane;
using Clock = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

namespace {

// The kanji check's writing area.
const Rect AREA{560, 180, 600, 600};
constexpr int FINISHED_STROKES = 10;
// Frames of one live stroke before the finger lifts and the surface is written again.
constexpr int LIVE_STROKE_FRAMES = 60;
// Kanji written for the lift-to-answer figure.
const std::vector<std::string> KANJI{"愛", "信", "飛", "械", "観", "録", "芽", "散"};

double Millis(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

void ReportPercentiles(benchmark::State& state, std::vector<double>& millis) {
    if (millis.empty()) return;
    std::sort(millis.begin(), millis.end());
    state.counters["median_ms"] = millis[millis.size() / 2];
    state.counters["p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
}

void StartHeadless(const std::filesystem::path& dataDir) {
    Log::SetConsoleLevel(LogLevel::Warning);
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    DataPaths::SetPersistentDataPath(dataDir);
    RuntimeOptions options;
    options.headless = true;
    Runtime::Start(options);
}

void Inject(Kind kind, Vector2 canvasPoint) { Input::Inject({kind, 1, CanvasSpace::Main().WorldToScreen(canvasPoint)}); }

void Finger(Kind kind, Vector2 canvasPoint) {
    Inject(kind, canvasPoint);
    FrameLoop::RunFrame();
}

// A finger through the points (canvas units), one frame each.
void StrokeThrough(const std::vector<Vector2>& points) {
    Finger(Kind::FingerDown, points.front());
    for (size_t i = 1; i < points.size(); ++i) Finger(Kind::FingerMove, points[i]);
    Finger(Kind::FingerUp, points.back());
}

Vector2 InArea(Vector2 unit) { return {AREA.x + unit.x * AREA.width, AREA.y + (1.0f - unit.y) * AREA.height}; }

// A check surface on a canvas, with a recognizer front beside it when `withFront`.
Handwrite::KakuninDrawer* BuildCheckSurface(const char* sceneName, bool withFront) {
    Handwrite::KakuninDrawer* drawer = nullptr;
    SceneManager::RegisterScene(sceneName, [&drawer, withFront](Scene&) {
        GameObject* canvas = Scenes::FillParent("Canvas");
        canvas->AddComponent<UI::Canvas>();
        drawer = Handwrite::WritingSurface::Make<Handwrite::KakuninDrawer>(Scenes::PlaceRect("Writing Area", AREA, canvas));
        drawer->delay = 1.0f;
        if (withFront) {
            // The front joins its surface when it wakes, with the scene.
            auto* front = drawer->gameObject()->AddComponent<Handwrite::Recognition>();
            front->drawer = drawer;
            drawer->recognition = front;
        }
    });
    SceneManager::LoadScene(sceneName);
    FrameLoop::StepFrames(2);
    return drawer;
}

// Ten strokes across the surface, twenty frames each.
void WriteTenStrokes() {
    for (int s = 0; s < FINISHED_STROKES; ++s) {
        const float y = 0.1f + 0.08f * s;
        std::vector<Vector2> points;
        for (int i = 0; i < 20; ++i) points.push_back(InArea({0.1f + 0.04f * i, y + 0.02f * std::sin(i * 0.5f)}));
        StrokeThrough(points);
    }
}

void BM_FrameTenStrokesAndALiveTrail(benchmark::State& state) {
    StartHeadless(std::filesystem::temp_directory_path() / "bench-surfaces-frame");
    Handwrite::KakuninDrawer* drawer = BuildCheckSurface("Frame", false);
    drawer->delay = 1e6f;  // never recognizes: only the drawing is timed
    std::vector<double> millis;
    int frame = 0;
    auto restart = [&] {
        drawer->ResetPointer(false);
        FrameLoop::RunFrame();
        WriteTenStrokes();
        Finger(Kind::FingerDown, InArea({0.5f, 0.5f}));
    };
    restart();
    for (auto _ : state) {
        if (++frame % LIVE_STROKE_FRAMES == 0) {
            state.PauseTiming();
            Finger(Kind::FingerUp, InArea({0.5f, 0.5f}));
            restart();
            state.ResumeTiming();
        }
        const float a = 0.15f * static_cast<float>(frame % LIVE_STROKE_FRAMES);
        Inject(Kind::FingerMove, InArea({0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a)}));
        const auto start = Clock::now();
        FrameLoop::RunFrame();
        millis.push_back(Millis(start));
    }
    ReportPercentiles(state, millis);
    Runtime::Shutdown();
}
BENCHMARK(BM_FrameTenStrokesAndALiveTrail)->Iterations(1200)->Unit(benchmark::kMillisecond);

// Recognizes when asked, timing the recognition; the lift's frame is timed by the benchmark.
class TimedRecognition : public Interfaces::IAnswerChecker {
public:
    Handwrite::Recognition* recognition = nullptr;
    double recognizeMillis = -1.0;
    std::string answer;

    void Recognize() override {
        const auto start = Clock::now();
        recognition->recognize();
        recognizeMillis = Millis(start);
        const auto candidates = recognition->GetCandidateResult();
        answer = candidates.empty() ? std::string() : candidates.front();
        recognition->Clear();
    }
};

void BM_LastLiftToAnswer(benchmark::State& state) {
    StartHeadless(std::filesystem::temp_directory_path() / "bench-surfaces-answer");
    auto* reader = GameObject::Create("Data Train Reader")->AddComponent<Handwrite::DataTrainReader>();
    if (!reader->TakeShippedData()) {
        state.SkipWithError("the recognizer's training data is not shipped");
        Runtime::Shutdown();
        return;
    }
    reader->WriteTrainDataToSystem();
    const auto strokes = DebugTools::WritingStrokeData::Load();
    if (!strokes) {
        state.SkipWithError("the shipped writing strokes could not be read");
        Runtime::Shutdown();
        return;
    }
    Handwrite::KakuninDrawer* drawer = BuildCheckSurface("Answer", true);
    Handwrite::Recognition* front = drawer->recognition;
    front->SetKanji();
    TimedRecognition checker;
    checker.recognition = front;
    drawer->checkManager = &checker;
    FrameLoop::RunFrame();

    std::vector<double> millis;
    int right = 0, written = 0;
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string& kanji = KANJI[next++ % KANJI.size()];
        const auto lines = strokes->Get(kanji);
        if (!lines) {
            state.SkipWithError("a benchmark kanji has no writing strokes");
            break;
        }
        drawer->SetCurrentAnswerTotalStroke(static_cast<int>(lines->size()));
        checker.recognizeMillis = -1.0;
        double liftMillis = 0.0;
        for (size_t s = 0; s < lines->size(); ++s) {
            std::vector<Vector2> points;
            const auto& line = (*lines)[s];
            for (size_t i = 0; i + 1 < line.size(); ++i)
                for (int k = 0; k < 6; ++k) points.push_back(InArea(Vector2::Lerp(line[i], line[i + 1], k / 6.0f) * 0.8f + Vector2{0.1f, 0.1f}));
            points.push_back(InArea(line.back() * 0.8f + Vector2{0.1f, 0.1f}));
            Finger(Kind::FingerDown, points.front());
            for (size_t i = 1; i < points.size(); ++i) Finger(Kind::FingerMove, points[i]);
            Inject(Kind::FingerUp, points.back());
            const auto lift = Clock::now();
            FrameLoop::RunFrame();
            liftMillis = Millis(lift);
        }
        for (int i = 0; i < 60 && checker.recognizeMillis < 0.0; ++i) FrameLoop::RunFrame();
        state.ResumeTiming();
        if (checker.recognizeMillis < 0.0) {
            state.SkipWithError("the surface never asked to recognize");
            break;
        }
        millis.push_back(liftMillis + checker.recognizeMillis);
        ++written;
        if (checker.answer == kanji) ++right;
        drawer->ResetPointer(false);
    }
    ReportPercentiles(state, millis);
    state.counters["top1"] = written ? static_cast<double>(right) / written : 0.0;
    Runtime::Shutdown();
}
BENCHMARK(BM_LastLiftToAnswer)->Iterations(80)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
