// Figures of the practice drill, headless with the shipped data and the real scenes:
//   - opening the drill of lesson 1 from the lesson tabs, cold (archives not yet open) and warm
//     (the same lesson again): the wait beyond the fixed fades and slides on a 60 Hz display;
//   - one pass's capture, cut-out and PNG write (the writing area of the drill's square): the
//     part on the frame (the store encodes and writes on its worker) and the whole to the disk;
//   - frame times (median, p99, worst) through one whole traced pass and its capture.
// Run from the optimised build: build-release/bin/bench-drill [SHIPPED_DIR] (another build's
// shipped data, when this build has not made its own).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/debugtools/DrillCommands.h"
#include "app/debugtools/GameSelectCommands.h"
#include "app/debugtools/HandwriteCommands.h"
#include "app/drill/InstructionManager.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/ScreenshotHandler.h"
#include "app/scenes/AppScenes.h"
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataPaths.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace Tarvesk::Omblen::Stelvane;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Records the wall time between two of its updates: one frame each.
class FrameTimer : public Engine::Component {
public:
    static inline std::vector<double> frames;
    static inline bool recording = false;
    // Frames that began before this (work done between frames, such as the capture measured
    // below) are not counted.
    static inline Clock::time_point since;

    static void Record() {
        frames.clear();
        since = Clock::now();
        recording = true;
    }

protected:
    void Update() override {
        const auto now = Clock::now();
        if (recording && _hasLast && _last >= since) frames.push_back(Millis(now - _last));
        _last = now;
        _hasLast = true;
    }

private:
    Clock::time_point _last;
    bool _hasLast = false;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(static_cast<double>(values.size()) * share))];
}

bool Run(Engine::HeadlessDriver& driver, const std::string& script) {
    if (driver.Run(script, "bench") == 0) return true;
    std::fprintf(stderr, "bench-drill: the script step \"%s\" failed\n", script.c_str());
    return false;
}

// Opening the drill: the time the child waits beyond the launch's fixed waits (fades, slides,
// each frame of them 1/60 s on a 60 Hz display), that is every frame's time over 1/60 s, summed.
bool OpenDrill(Engine::HeadlessDriver& driver, const char* label) {
    FrameTimer::Record();
    const auto start = Clock::now();
    if (!Run(driver, "open-game renshuu 0 0\nframes 1")) return false;
    const double wall = Millis(Clock::now() - start);
    FrameTimer::recording = false;
    constexpr double DISPLAY_FRAME = 1000.0 / 60.0;
    double beyond = 0;
    for (double frame : FrameTimer::frames) beyond += std::max(0.0, frame - DISPLAY_FRAME);
    std::printf("open drill %-5s  beyond the fixed waits %7.1f ms   (worst frame %.1f ms; wall %.1f ms over %zu frames)\n", label,
                beyond, Percentile(FrameTimer::frames, 1.0), wall, FrameTimer::frames.size());
    return true;
}

void MeasureCapture() {
    auto* shots = Engine::GameObject::FindObjectOfType<Screenshot::ScreenshotHandler>();
    auto* store = Utilities::SaveData::ImageDataManager::instance();
    if (!shots || !store) return;
    const Screenshot::ScreenshotHandler::Area area = shots->MeasureArea();
    std::vector<double> onFrame, written;
    for (int i = 0; i < 30; ++i) {
        const auto start = Clock::now();
        auto frame = Engine::Renderer::instance()->ReadFrame();
        auto ink = std::make_shared<const Engine::Image>(Screenshot::ScreenshotHandler::CutOutInk(
            *frame, static_cast<int>(area.bottomLeft.x), static_cast<int>(area.bottomLeft.y), area.width, area.height));
        store->SaveTexture(ink, 3, 9, 4);
        const auto handed = Clock::now();
        onFrame.push_back(Millis(handed - start));
        store->Flush();
        written.push_back(Millis(Clock::now() - start));
    }
    std::printf("pass capture + cut-out + hand-over, on the frame (%d x %d): median %.2f ms, p99 %.2f ms\n", area.width,
                area.height, Percentile(onFrame, 0.5), Percentile(onFrame, 0.99));
    std::printf("pass capture + cut-out + PNG write, to the file on disk:    median %.2f ms, p99 %.2f ms\n",
                Percentile(written, 0.5), Percentile(written, 0.99));
    store->RemoveTexture(3, 9, 4);
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Log::SetConsoleLevel(getenv("BENCH_LOG") ? Engine::LogLevel::Info : Engine::LogLevel::Warning);
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "bench-drill-data";
    std::filesystem::remove_all(data);
    Engine::DataPaths::SetPersistentDataPath(data);
    if (argc > 1) Engine::DataPaths::SetShippedDataPath(argv[1]);
    Engine::RuntimeOptions options;
    options.headless = true;
    if (!Engine::Runtime::Start(options)) return 1;
    Scenes::RegisterAppScenes();
    DebugTools::RegisterGameSelectCommands();
    DebugTools::RegisterHandwriteCommands();
    DebugTools::RegisterDrillCommands();
    Engine::SceneManager::LoadScene("SplashScreen");
    Engine::FrameLoop::StepFrames(1);
    Engine::GameObject* timer = Engine::GameObject::Create("Frame Timer");
    Engine::Object::DontDestroyOnLoad(timer);
    timer->AddComponent<FrameTimer>();

    Engine::HeadlessDriver driver;
    if (!Run(driver, "wait 4\nset-skip intro on\nset-skip anim on")) return 1;
    if (!OpenDrill(driver, "cold")) return 1;
    if (!Run(driver, "wait 2\nkey back\nwait 2")) return 1;
    if (!OpenDrill(driver, "warm")) return 1;
    if (!Run(driver, "wait 2")) return 1;
    MeasureCapture();

    FrameTimer::Record();
    if (!Run(driver, "trace-pass\nwait 1.5")) return 1;
    FrameTimer::recording = false;
    std::printf("frames through one traced pass and its capture: %zu, median %.2f ms, p99 %.2f ms, worst %.2f ms\n",
                FrameTimer::frames.size(), Percentile(FrameTimer::frames, 0.5), Percentile(FrameTimer::frames, 0.99),
                Percentile(FrameTimer::frames, 1.0));
    Engine::Runtime::Shutdown();
    std::filesystem::remove_all(data);
    return 0;
}
