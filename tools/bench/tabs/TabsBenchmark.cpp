// Figures of the grade page and the lesson tabs with a full progress file (every kanji of the
// three drills cleared with the child's writing kept, every test with five attempts), headless
// at 1600 × 1000:
//   - cold start: a fresh process from its first line to the first drawn frame of the grade page,
//     the splash's fade and hold left out (the home scene is asked for as soon as the splash's
//     managers have started); five runs;
//   - opening the tabs: a tap on a progress button until the frame that shows its tab, and the
//     tap that closes it; right after the last move, and with the page left at rest for 3 s
//     before each tap (it lets go of what it does not show, and makes it again at the tap);
//   - scrolling: every frame while a finger drags and flings the practice tab's 21 lessons (all
//     showing the child's own writing), median, 99th percentile and worst.
// Each measure runs in a process of its own (this program started again with --cold or --tabs).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include "app/menu/ContentManager.h"
#include "app/progress/Constant.h"
#include "app/progress/Exam.h"
#include "app/progress/Grade.h"
#include "app/progress/PlayDataManager.h"
#include "app/scenes/AppScenes.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/LocalDate.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Image.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"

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
constexpr int WRITING_SIZE = 240;
constexpr int TRIES = 5;
constexpr int ATTEMPTS = 5;
constexpr int PROBLEMS = 20;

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

std::shared_ptr<const Image> Writing(int seed) {
    auto image = std::make_shared<Image>(WRITING_SIZE, WRITING_SIZE, Color32{255, 255, 255, 0});
    for (int t = -6; t <= 6; ++t) {
        for (int i = 30 + seed % 20; i < WRITING_SIZE - 30; ++i) {
            image->SetPixel(i, WRITING_SIZE / 2 + t, {0, 0, 0, 255});
            image->SetPixel(WRITING_SIZE / 3 + t, i, {0, 0, 0, 255});
            image->SetPixel(i, i + t, {0, 0, 0, 255});
        }
    }
    return image;
}

// Every kanji practised five times and cleared in the three drills (images kept for the two
// that keep them), every test taken five times.
int Prepare() {
    StartApp();
    auto& store = PreferencesStore::Default();
    store.SetInt(Utilities::Constant::RAW_IMAGE_SIZE_KEY + "x", WRITING_SIZE);
    store.SetInt(Utilities::Constant::RAW_IMAGE_SIZE_KEY + "y", WRITING_SIZE);
    auto* playData = Managers::PlayDataManager::instance();
    GradeProgress::Grade* grade = playData->currentGrades();
    if (!grade) return 1;
    for (int content = 0; content < 3; ++content) {
        playData->SetCurrentContentId(content);
        for (size_t lesson = 0; lesson < grade->contents[content].lessons.size(); ++lesson) {
            playData->SetCurrentLessonId(static_cast<int>(lesson));
            const int kanjis = static_cast<int>(grade->contents[content].lessons[lesson].kanjis.size());
            for (int kanji = 0; kanji < kanjis; ++kanji) {
                for (int id = 0; id < TRIES; ++id) {
                    const bool kept = content == 0 ? id == TRIES - 1 : content == 1 && id == 0;
                    if (kept) {
                        playData->KanjiWritten(Writing(kanji + id), static_cast<int>(lesson), kanji, id);
                    } else {
                        playData->PlayData::KanjiWritten(static_cast<int>(lesson), kanji, id);
                    }
                }
                playData->SetKanjiAsClear(kanji);
            }
        }
    }
    for (auto& tests : grade->examContents) {
        for (GradeProgress::Exam& exam : tests.exams) {
            for (int attempt = 0; attempt < ATTEMPTS; ++attempt) {
                exam.InitScore();
                exam.SetDate(LocalToday());
                for (int p = 0; p < PROBLEMS; ++p) exam.SetScoreProgress(p, p % 7 != attempt);
            }
        }
    }
    Runtime::Shutdown();
    return 0;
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
