// Figures of the page flip, headless at 1600 × 1000: every frame while a flip runs over a page
// as busy as a game's (the navigation bar, panels, labels, a large kanji), median and 99th
// percentile, beside the same page's frames with no flip.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "app/menu/FlipBookEffect.h"
#include "app/menu/Interfaces/IKanjiCounter.h"
#include "app/menu/PageControl.h"
#include "app/menu/PageNavigationLayout.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/ScreenCapture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Color32.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace Engine;
namespace App = Tarvesk::Omblen::Stelvane;
using Clock = std::chrono::steady_clock;

namespace {

struct TenPages : App::Interfaces::IKanjiCounter {
    int kanjiCount() const override { return 10; }
};

struct Page {
    App::UI::TopButtonManager* bar = nullptr;
    App::UI::FlipBookEffect* flip = nullptr;
    std::vector<Engine::UI::Text*> labels;
};

GameObject* Place(const std::string& name, float x, float y, float w, float h, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent);
    auto& t = object->transform();
    t.anchorMin = t.anchorMax = t.pivot = {0, 0};
    t.anchoredPosition = {x, y};
    t.sizeDelta = {w, h};
    return object;
}

Page BuildGamePage(TenPages& game) {
    Page page;
    SceneManager::RegisterScene("Flip Page", [&](Scene&) {
        GameObject* view = GameObject::Create("View");
        view->transform().Stretch();
        Place("Ground", 0, 0, 1600, 1000, view)->AddComponent<Engine::UI::Image>()->color = ColorFromBytes(0xFB, 0xF7, 0xEC);
        auto* pages = view->AddComponent<App::UI::PageControl>();
        pages->kanjiCounter = &game;
        auto* capture = view->AddComponent<App::Screenshot::ScreenCapture>();
        // Two columns of panels with labels, and the large kanji, as a drill page has them.
        for (int i = 0; i < 12; ++i) {
            GameObject* panel = Place("Panel " + std::to_string(i), 40 + (i % 2) * 780, 40 + (i / 2) * 135, 740, 120, view);
            panel->AddComponent<Engine::UI::Image>()->color = Color::White();
            auto* label = Place("Label", 20, 20, 700, 80, panel)->AddComponent<Engine::UI::Text>();
            label->text = "かんじの よみかた " + std::to_string(i);
            label->fontSize = 36;
            page.labels.push_back(label);
        }
        auto* kanji = Place("Kanji", 600, 300, 400, 400, view)->AddComponent<Engine::UI::Text>();
        kanji->text = "漢";
        kanji->fontSize = 320;
        page.bar = App::UI::AddTopButtons(view, pages, ColorFromBytes(0xE8, 0x66, 0x3D));
        page.bar->kanjiCounter = &game;
        page.flip = App::UI::AddFlipBook(view, page.bar, capture);
    });
    SceneManager::LoadScene("Flip Page");
    FrameLoop::StepFrames(30);
    return page;
}

// Wall time, and the main thread's own processor time (what the frame costs when other
// programs share the machine).
struct FrameTimes {
    std::vector<double> wall;
    std::vector<double> cpu;
};

double ThreadMillis() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

void Report(benchmark::State& state, const std::string& prefix, std::vector<double>& millis) {
    if (millis.empty()) return;
    std::sort(millis.begin(), millis.end());
    state.counters[prefix + "median_ms"] = millis[millis.size() / 2];
    state.counters[prefix + "p99_ms"] = millis[std::min(millis.size() - 1, millis.size() * 99 / 100)];
    state.counters[prefix + "max_ms"] = millis.back();
}

void ReportPercentiles(benchmark::State& state, FrameTimes& times) {
    state.counters["frames"] = static_cast<double>(times.wall.size());
    Report(state, "", times.wall);
    Report(state, "cpu_", times.cpu);
}

void TimedFrame(FrameTimes& times) {
    const auto start = Clock::now();
    const double cpuStart = ThreadMillis();
    FrameLoop::RunFrame();
    times.cpu.push_back(ThreadMillis() - cpuStart);
    times.wall.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
}

void StartHeadless() {
    Log::SetConsoleLevel(LogLevel::Warning);
    RuntimeOptions options;
    options.headless = true;
    Runtime::Start(options);
}

// Frames of page flips, one after another: the capture frame, the curl and the tween.
void BM_PageFlipFrames(benchmark::State& state) {
    StartHeadless();
    TenPages game;
    Page page = BuildGamePage(game);
    FrameTimes times;
    FrameTimes captures;
    for (auto _ : state) {
        if (!page.bar->isTurning()) {
            // The frame whose end reads the screen back for the flip.
            page.bar->NextClicked();
            TimedFrame(captures);
            times.wall.push_back(captures.wall.back());
            times.cpu.push_back(captures.cpu.back());
            continue;
        }
        TimedFrame(times);
    }
    ReportPercentiles(state, times);
    Report(state, "capture_frame_", captures.wall);
    Runtime::Shutdown();
}
BENCHMARK(BM_PageFlipFrames)->Iterations(1200)->Unit(benchmark::kMillisecond);

// The same page standing still, for comparison.
void BM_PageFrameWithoutFlip(benchmark::State& state) {
    StartHeadless();
    TenPages game;
    BuildGamePage(game);
    FrameTimes times;
    for (auto _ : state) TimedFrame(times);
    ReportPercentiles(state, times);
    Runtime::Shutdown();
}
BENCHMARK(BM_PageFrameWithoutFlip)->Iterations(300)->Unit(benchmark::kMillisecond);


}  // namespace

BENCHMARK_MAIN();
