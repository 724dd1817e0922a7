// kanji-drill: the handwriting drill.
//
//   kanji-drill [--fullscreen] [--demo] [--scene NAME] [--data-dir DIR] [--shipped-dir DIR]
//   kanji-drill --headless [--scene NAME] [--data-dir DIR] [--shipped-dir DIR] [--script FILE]
//
// --headless draws with no display (a fixed 1/60 s clock); --script runs a test script of the
// headless driver and exits with its result (0 when every expectation held). --demo opens the
// framework's demo scene instead of the app's first scene; --scene opens the registered scene
// of that name instead (developer scenes such as "Surface Lab").
#include <cstring>
#include <string>
#include <string_view>

#include "app/debugtools/CheckCommands.h"
#include "app/debugtools/DeveloperPageCommands.h"
#include "app/debugtools/DrillCommands.h"
#include "app/debugtools/GameSelectCommands.h"
#include "app/debugtools/HandwriteCommands.h"
#include "app/debugtools/LoadAllCommand.h"
#include "app/debugtools/MonkeyCommand.h"
#include "app/debugtools/NameTagCommands.h"
#include "app/debugtools/PageCommands.h"
#include "app/debugtools/ParentsCommands.h"
#include "app/debugtools/ReviewCommands.h"
#include "app/debugtools/ServicesCommands.h"
#include "app/debugtools/SettingsCommands.h"
#include "app/debugtools/SittingCommand.h"
#include "app/debugtools/TabsCommands.h"
#include "app/drill/SoundManager.h"
#include "app/handwrite/SurfaceSounds.h"
#include "app/scenes/AppScenes.h"
#include "app/scenes/DemoScenes.h"
#include "app/services/CrashReporter.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/log/Log.h"
#include "engine/platform/Runtime.h"
#include "engine/storage/DataPaths.h"

namespace {

// The app's first scene; until it is registered the demo opens instead.
constexpr std::string_view FIRST_SCENE = "SplashScreen";

constexpr const char* USAGE =
    "usage: kanji-drill [--headless] [--fullscreen] [--demo] [--scene NAME] [--data-dir DIR] [--shipped-dir DIR] "
    "[--script FILE]";

struct Options {
    bool headless = false;
    bool fullscreen = false;
    bool demo = false;
    bool help = false;
    std::string script;
    std::string scene;
};

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--script" || arg == "--scene" || arg == "--data-dir" || arg == "--shipped-dir") {
            if (i + 1 >= argc) {
                Engine::Log::Error("{0} needs a value", arg);
                return false;
            }
            if (arg == "--script") options.script = argv[i + 1];
            if (arg == "--scene") options.scene = argv[i + 1];
            ++i;  // the directories are DataPaths' (ApplyCommandLine)
        } else {
            Engine::Log::Warning("Unknown argument \"{0}\" is ignored", arg);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Tarvesk::Omblen::Stelvane;
    Options options;
    if (!Parse(argc, argv, options) || !Engine::DataPaths::ApplyCommandLine(argc, argv)) {
        Engine::Log::Error("{0}", USAGE);
        return 2;
    }
    if (options.help) {
        Engine::Log::Info("{0}", USAGE);
        return 0;
    }
    // Before anything else can go wrong; CodeHelperCrashReport tells of reports on the next start.
    Services::CrashReporter::Install(Engine::DataPaths::persistentDataPath() / Services::CrashReporter::FOLDER);
    if (!options.script.empty() && !options.headless) {
        Engine::Log::Info("Scripts run headless (with the fixed clock); --headless assumed");
        options.headless = true;
    }

    // expect-log counts the lines of the whole run, from the first one on.
    if (!options.script.empty()) Engine::HeadlessDriver::BeginRunLog();

    Engine::RuntimeOptions runtime;
    runtime.headless = options.headless;
    runtime.fullscreen = options.fullscreen;
    if (!Engine::Runtime::Start(runtime)) return 1;

    Scenes::RegisterAppScenes();
    DebugTools::RegisterLoadAllCommand();
    DebugTools::RegisterCheckCommands();
    DebugTools::RegisterGameSelectCommands();
    DebugTools::RegisterDeveloperPageCommands();
    DebugTools::RegisterDrillCommands();
    DebugTools::RegisterSettingsCommands();
    DebugTools::RegisterNameTagCommands();
    DebugTools::RegisterServicesCommands();
    DebugTools::RegisterPageCommands();
    DebugTools::RegisterParentsCommands();
    DebugTools::RegisterReviewCommands();
    DebugTools::RegisterTabsCommands();
    DebugTools::RegisterMonkeyCommand();
    DebugTools::RegisterSittingCommand();
    DebugTools::RegisterHandwriteCommands();
    // The writing surfaces ask for their sounds; the one sound player plays them.
    Handwrite::SurfaceSounds::OnPlayCorrectSound += [](bool isCorrect) {
        if (Managers::SoundManager* sounds = Managers::SoundManager::instance()) sounds->PlayCorrectSound(isCorrect);
    };
    if (!options.scene.empty() && !Engine::SceneManager::IsRegistered(options.scene)) {
        Engine::Log::Error("There is no scene \"{0}\" to open", options.scene);
        Engine::Runtime::Shutdown();
        return 2;
    }
    const bool demo = options.demo || !Engine::SceneManager::IsRegistered(FIRST_SCENE);
    const std::string first = !options.scene.empty() ? options.scene : std::string(demo ? Scenes::DEMO_SPLASH_SCENE : FIRST_SCENE);
    Engine::SceneManager::LoadScene(first);

    int exitCode = 0;
    if (!options.script.empty()) {
        // The first frame builds the first scene; the script starts on it.
        Engine::FrameLoop::StepFrames(1);
        Engine::HeadlessDriver driver;
        exitCode = driver.RunFile(options.script);
    } else {
        if (!options.headless && Engine::Runtime::headless()) {
            Engine::Log::Warning("Nothing can be shown without a display; the app runs until it is stopped. "
                                 "Drive it headless with --headless --script FILE (see tests/scripts/).");
        }
        Engine::Runtime::RunUntilQuit();
    }
    Engine::Runtime::Shutdown();
    return exitCode;
}
