// Figures of the grade page and the lesson tabs with a full progress file (every kanji of the
// three drills cleared with the child's full-size writing kept, every test with five attempts:
// FinishedGrade), headless at 1600 × 1000:
//   - cold start: a fresh process from its first line to the first drawn frame of the grade page,
//     the splash's fade and hold left out (the home scene is asked for as soon as the splash's
//     managers have started); five runs;
//   - opening the tabs: a tap on a progress button until the frame that shows its tab, and the
//     tap that closes it; right after the last move, and with the page left at rest for 3 s
//     before each tap (it lets go of what it does not show, and makes it again at the tap);
//   - scrolling: every frame while a finger drags and flings the practice tab's 21 lessons (all
//     showing the child's own writing), median, 99th percentile and worst;
//   - resident memory (and the process's peak) on the grade page, after the tab openings and
//     after the scrolling.
// Each measure runs in a process of its own (this program started again with --cold or --tabs).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "app/debugtools/FinishedGrade.h"
#include "app/menu/ContentManager.h"
#include "app/progress/Constant.h"
#include "app/scenes/AppScenes.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/storage/DataPaths.h"

using namespace Engine;
using namespace Tarvesk::Omblen::Stelvane;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int COLD_RUNS = 5;
constexpr int TAB_OPENINGS = 10;
// Frames (at 60 a second) of standing still after which the grade page has let go of what it
// does not show.
constexpr int REST_FRAMES = 180;
// Frames of a page flip, timed one by one.
constexpr int FLIP_FRAMES = 40;
constexpr int SCROLL_ROUNDS = 6;

double Millis(Clock::time_point from) { return std::chrono::duration<double, std::milli>(Clock::now() - from).count(); }

void StartApp() {
    Log::SetConsoleLevel(LogLevel::Error);
    RuntimeOptions options;
    options.headless = true;
    Runtime::Start(options);
    Scenes::RegisterAppScenes();
    SceneManager::LoadScene(Utilities::Constant::SPLASHSCREEN_SCENENAME);
    FrameLoop::RunFrame();
}

bool HomeShown() {
    Scene* active = SceneManager::GetActiveScene();
    return active && active->name() == Utilities::Constant::GRADESELECT_SCENENAME && GameObject::Find("練習 Button");
}

// The splash's managers have started: the home scene is asked for at once, then drawn.
void OpenHome() {
    SceneManager::LoadScene(Utilities::Constant::GRADESELECT_SCENENAME);
    for (int frame = 0; frame < 600 && !HomeShown(); ++frame) FrameLoop::RunFrame();
    FrameLoop::RunFrame();
}

// The finished grade, with full-size writings (FinishedGrade).
int Prepare() {
    StartApp();
    const bool recorded = DebugTools::FinishedGrade::Record();
    Runtime::Shutdown();
    return recorded ? 0 : 1;
}

// The process's resident memory now and at its peak (VmRSS, VmHWM), in MB.
std::pair<double, double> ResidentMb() {
    std::ifstream status("/proc/self/status");
    double now = 0.0, peak = 0.0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) now = std::atof(line.c_str() + 6) / 1024.0;
        if (line.starts_with("VmHWM:")) peak = std::atof(line.c_str() + 6) / 1024.0;
    }
    return {now, peak};
}

void ReportResident(const char* when) {
    const auto [now, peak] = ResidentMb();
    std::printf("%-40s resident %7.1f MB   peak %7.1f MB\n", when, now, peak);
}

int Cold() {
    const auto start = Clock::now();
    StartApp();
    OpenHome();
    std::printf("%.1f\n", Millis(start));
    Runtime::Shutdown();
    return HomeShown() ? 0 : 1;
}

void Report(const char* what, std::vector<double> millis) {
    std::sort(millis.begin(), millis.end());
    if (millis.empty()) return;
    std::printf("%-40s median %7.2f ms   p99 %7.2f ms   max %7.2f ms   (%zu)\n", what, millis[millis.size() / 2],
                millis[std::min(millis.size() - 1, millis.size() * 99 / 100)], millis.back(), millis.size());
}

int Tabs() {
    StartApp();
    OpenHome();
    ReportResident("the grade page");
    HeadlessDriver driver;
    // A tap on the button, timed to the frame that answers it.
    auto tap = [&driver](const char* name, std::vector<double>& millis) {
        GameObject* button = GameObject::Find(name);
        if (!button) return false;
        driver.PointerDown(button->transform().worldRect().center());
        const auto start = Clock::now();
        driver.PointerUp();
        millis.push_back(Millis(start));
        return true;
    };
    // Right after the last move, and after standing still long enough for the page to let go of
    // what it does not show (made again at the tap).
    // The slowest frame of the page flip that follows a tap, then the rest of the still frames.
    auto flip = [](int stillFrames, std::vector<double>& slowest) {
        double worst = 0.0;
        for (int frame = 0; frame < FLIP_FRAMES; ++frame) {
            const auto start = Clock::now();
            HeadlessDriver::StepFrames(1);
            worst = std::max(worst, Millis(start));
        }
        slowest.push_back(worst);
        HeadlessDriver::StepFrames(stillFrames - FLIP_FRAMES);
    };
    for (const int stillFrames : {60, REST_FRAMES}) {
        std::vector<double> openings, openingFlips, closings, closingFlips;
        for (int i = 0; i < TAB_OPENINGS; ++i) {
            if (!tap("練習 Button", openings)) return 1;
            flip(stillFrames, openingFlips);
            if (!tap("Menu Button", closings)) return 1;
            flip(stillFrames, closingFlips);
        }
        const bool rested = stillFrames == REST_FRAMES;
        Report(rested ? "opening the practice tab, page at rest" : "opening the practice tab", openings);
        Report(rested ? "  slowest frame of its flip, at rest" : "  slowest frame of its flip", openingFlips);
        Report(rested ? "closing it, tab at rest" : "closing it", closings);
        Report(rested ? "  slowest frame of its flip, at rest" : "  slowest frame of its flip", closingFlips);
    }

    ReportResident("after opening and closing the tab 20 times");
    GameObject* button = GameObject::Find("練習 Button");
    driver.PointerDown(button->transform().worldRect().center());
    driver.PointerUp();
    HeadlessDriver::StepFrames(60);
    std::vector<double> frames;
    auto timed = [&](auto&& step) {
        const auto start = Clock::now();
        step();
        frames.push_back(Millis(start));
    };
    for (int round = 0; round < SCROLL_ROUNDS; ++round) {
        const float direction = round % 2 == 0 ? 1.0f : -1.0f;
        const Vector2 from{800.0f, direction > 0 ? 150.0f : 750.0f};
        timed([&] { driver.PointerDown(from); });
        for (int step = 1; step <= 30; ++step) timed([&] { driver.PointerMove(from + Vector2{0.0f, direction * 20.0f * step}); });
        timed([&] { driver.PointerUp(); });
        for (int glide = 0; glide < 120; ++glide) timed([] { HeadlessDriver::StepFrames(1); });
    }
    Report("scrolling frames (21 lessons of writing)", frames);
    ReportResident("the practice tab after scrolling it");
    Runtime::Shutdown();
    return 0;
}

int Run(const std::string& self, const std::string& mode, const std::filesystem::path& dir) {
    const std::string command = "'" + self + "' " + mode + " --data-dir '" + dir.string() + "' --shipped-dir '" +
                                DataPaths::shippedDataPath().string() + "'";
    return std::system(command.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    DataPaths::ApplyCommandLine(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--prepare") return Prepare();
    if (mode == "--cold") return Cold();
    if (mode == "--tabs") return Tabs();

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-tabs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::printf("full progress file: every kanji cleared, every test with five attempts (%s)\n", dir.c_str());
    if (Run(self, "--prepare", dir) != 0) {
        std::fprintf(stderr, "the full progress could not be prepared\n");
        return 1;
    }
    std::printf("cold start to the first grade-page frame (ms, %d fresh processes):\n", COLD_RUNS);
    std::fflush(stdout);
    for (int i = 0; i < COLD_RUNS; ++i) Run(self, "--cold", dir);
    std::fflush(stdout);
    const int result = Run(self, "--tabs", dir);
    std::filesystem::remove_all(dir);
    return result == 0 ? 0 : 1;
}
