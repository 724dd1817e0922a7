// Figures of the parents' page and its printed report over a finished grade (every kanji of the
// three drills cleared with full-size writings, every test with five attempts: FinishedGrade),
// with time played on every day of the month and the kanji check answered wrongly on two kanji of
// every lesson, headless at 1600 × 1000:
//   - opening the page: from the call until its first frame is drawn (the figures read from the
//     progress, every plot and writing drawn), ten openings, the page closed between them;
//   - switching to each view: the frame that shows it;
//   - the report: writing the PDF (figures, writings, a page per lesson) to a file, and its size.
// The progress is recorded in a process of its own before the measures.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/debugtools/FinishedGrade.h"
#include "app/parents/ParentsFiguresReader.h"
#include "app/parents/ParentsPage.h"
#include "app/progress/Constant.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ProgressRepository.h"
#include "app/review/ReviewClock.h"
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

constexpr int OPENINGS = 10;
constexpr int REPORTS = 3;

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

void OpenHome() {
    SceneManager::LoadScene(Utilities::Constant::GRADESELECT_SCENENAME);
    for (int frame = 0; frame < 600 && !GameObject::Find("Parents"); ++frame) FrameLoop::RunFrame();
    HeadlessDriver::StepFrames(30);
}

int Prepare() {
    StartApp();
    OpenHome();
    bool recorded = DebugTools::FinishedGrade::Record();
    auto* data = Managers::PlayDataManager::instance();
    auto& progress = data->progress();
    const int grade = data->currentGradeId();
    const int today = Review::ReviewClock::Today();
    for (int day = 0; day < 30; ++day)
        for (int game = 0; game < 5; ++game) recorded = progress.RecordActiveSeconds(grade, game, today - day, 120 + 37 * ((day + game) % 9)) && recorded;
    for (int lesson = 0; lesson < 21; ++lesson)
        for (int kanji = 0; kanji < 2; ++kanji) progress.RecordTries({grade, 1, lesson, kanji}, 1 + (lesson + kanji) % 4);
    Runtime::Shutdown();
    return recorded ? 0 : 1;
}

void Report(const char* what, std::vector<double> millis) {
    std::sort(millis.begin(), millis.end());
    if (millis.empty()) return;
    std::printf("%-44s median %8.2f ms   max %8.2f ms   (%zu)\n", what, millis[millis.size() / 2], millis.back(), millis.size());
}

int Measure(const std::filesystem::path& dir) {
    StartApp();
    OpenHome();
    GameObject* object = GameObject::Find("Parents");
    auto* page = object ? object->GetComponent<Parents::ParentsPage>() : nullptr;
    if (!page) return 1;
    std::vector<double> openings;
    std::vector<std::vector<double>> views(Parents::ParentsPage::VIEWS);
    for (int i = 0; i < OPENINGS; ++i) {
        const auto start = Clock::now();
        page->Open();
        HeadlessDriver::StepFrames(1);
        openings.push_back(Millis(start));
        for (int view = 1; view < Parents::ParentsPage::VIEWS; ++view) {
            const auto shown = Clock::now();
            page->ShowView(static_cast<Parents::ParentsPage::View>(view));
            HeadlessDriver::StepFrames(1);
            views[view].push_back(Millis(shown));
        }
        page->Close();
        HeadlessDriver::StepFrames(2);
    }
    std::printf("weakest kanji listed: %zu, lessons: %zu\n", page->figures().weakest.size(), page->figures().lessons.size());
    Report("opening the parents' page (to its first frame)", openings);
    const char* names[] = {"week", "month", "lessons", "weakest kanji", "writings"};
    for (int view = 1; view < Parents::ParentsPage::VIEWS; ++view)
        Report((std::string("  switching to the ") + names[view] + " view").c_str(), views[view]);
    std::vector<double> writes;
    Parents::ParentsReport::Result result;
    for (int i = 0; i < REPORTS; ++i) {
        const auto start = Clock::now();
        result = Parents::ParentsFiguresReader::WriteReport(*Managers::PlayDataManager::instance(), Review::ReviewClock::Today(),
                                                            dir / "report.pdf");
        writes.push_back(Millis(start));
        if (!result.written) return 1;
    }
    Report("writing the PDF report", writes);
    std::printf("the report: %d pages, %.2f MB\n", result.pages, static_cast<double>(result.bytes) / (1024.0 * 1024.0));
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
    if (mode == "--measure") return Measure(DataPaths::persistentDataPath());

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bench-parents-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    std::printf("finished grade, a month of play, wrong answers on two kanji a lesson (%s)\n", dir.c_str());
    std::fflush(stdout);
    if (Run(self, "--prepare", dir) != 0) {
        std::fprintf(stderr, "the full progress could not be prepared\n");
        std::filesystem::remove_all(dir);
        return 1;
    }
    const int result = Run(self, "--measure", dir);
    std::filesystem::remove_all(dir);
    return result == 0 ? 0 : 1;
}
