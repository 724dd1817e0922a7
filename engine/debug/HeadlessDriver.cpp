#include "engine/debug/HeadlessDriver.h"

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr int64_t DRIVER_FINGER = 1;
constexpr std::string_view QUIT_COMMAND = "expect-quit";

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "";
}

// Set while a command runs live: the app's own loop runs the frames then.
bool& RunningLive() {
    static bool live = false;
    return live;
}

}  // namespace

std::map<std::string, HeadlessDriver::Command, std::less<>>& HeadlessDriver::Commands() {
    static std::map<std::string, Command, std::less<>> commands;
    return commands;
}

namespace {

// Kept to the very end of the process: never destroyed, so it cannot outlive the log's own
// list of captures during static destruction.
LogCapture*& RunLogSlot() {
    static LogCapture* capture = nullptr;
    return capture;
}

}  // namespace

void HeadlessDriver::BeginRunLog() {
    if (!RunLogSlot()) RunLogSlot() = new LogCapture();
}

const LogCapture& HeadlessDriver::runLog() {
    BeginRunLog();
    return *RunLogSlot();
}

HeadlessDriver::HeadlessDriver() {
    BeginRunLog();
    RegisterBuiltIns();
}

HeadlessDriver::~HeadlessDriver() {
    FlushLog();
}

void HeadlessDriver::Register(std::string name, Command command) {
    Commands()[std::move(name)] = std::move(command);
}

bool HeadlessDriver::IsRegistered(std::string_view name) {
    return Commands().find(name) != Commands().end();
}

void HeadlessDriver::StepFrames(int frames) {
    if (RunningLive()) return;
    for (int i = 0; i < frames && !Application::isQuitRequested(); ++i) FrameLoop::RunFrame();
}

GameObject* HeadlessDriver::FindActive(std::string_view nameOrPath, std::string& failure) {
    GameObject* object = GameObject::Find(nameOrPath);
    if (!object) failure = fmt::format("no active object \"{0}\"", nameOrPath);
    return object;
}

GameObject* HeadlessDriver::FindAny(std::string_view nameOrPath) {
    if (GameObject* active = GameObject::Find(nameOrPath)) return active;
    const size_t slash = nameOrPath.find('/');
    const std::string_view rootName = nameOrPath.substr(0, slash);
    std::vector<Scene*> scenes;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
    scenes.push_back(SceneManager::survivingScene());
    for (Scene* scene : scenes) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            if (slash != std::string_view::npos) {
                if (root->name() == rootName)
                    if (GameObject* found = root->FindChild(nameOrPath.substr(slash + 1))) return found;
                continue;
            }
            GameObject* found = nullptr;
            root->VisitHierarchy(true, [&](const GameObject& object) {
                if (object.name() == nameOrPath) found = const_cast<GameObject*>(&object);
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

Vector2 HeadlessDriver::ToScreen(Vector2 canvas) {
    return CanvasSpace::Main().WorldToScreen(canvas);
}

void HeadlessDriver::PressBackKey() {
    Input::Inject({InputEvent::Kind::KeyDown, 0, {}, KeyCode::Escape});
    StepFrames(1);
    Input::Inject({InputEvent::Kind::KeyUp, 0, {}, KeyCode::Escape});
    StepFrames(1);
}

void HeadlessDriver::PointerDown(Vector2 canvasPoint) {
    if (_pointer) PointerUp();
    _pointer = canvasPoint;
    if (_strokes) {
        _strokes->push_back({ToScreen(canvasPoint)});
        return;
    }
    Input::Inject({InputEvent::Kind::FingerDown, DRIVER_FINGER, ToScreen(canvasPoint)});
    StepFrames(1);
}

void HeadlessDriver::PointerMove(Vector2 canvasPoint) {
    if (!_pointer) return;
    _pointer = canvasPoint;
    if (_strokes) {
        _strokes->back().push_back(ToScreen(canvasPoint));
        return;
    }
    Input::Inject({InputEvent::Kind::FingerMove, DRIVER_FINGER, ToScreen(canvasPoint)});
    StepFrames(1);
}

void HeadlessDriver::PointerUp() {
    if (!_pointer) return;
    if (!_strokes) Input::Inject({InputEvent::Kind::FingerUp, DRIVER_FINGER, ToScreen(*_pointer)});
    _pointer.reset();
    StepFrames(1);
}

void HeadlessDriver::TapTwiceInOneFrame(Vector2 canvasPoint) {
    if (_pointer) PointerUp();
    const Vector2 screen = ToScreen(canvasPoint);
    // Two fingers, as a touch that ended stays listed until the frame after it.
    for (int64_t finger : {DRIVER_FINGER, DRIVER_FINGER + 1}) {
        Input::Inject({InputEvent::Kind::FingerDown, finger, screen});
        Input::Inject({InputEvent::Kind::FingerUp, finger, screen});
    }
    StepFrames(1);
}

void HeadlessDriver::StartLog(const std::string& path) {
    FlushLog();
    _logPath = path;
    _log = std::make_unique<LogCapture>();
}

void HeadlessDriver::FlushLog() {
    if (!_log) return;
    std::ofstream out(_logPath, std::ios::app);
    if (!out) {
        Log::Warning("The script's log \"{0}\" could not be written", _logPath);
    }
    for (const LogEntry& entry : _log->entries()) out << "[" << LevelName(entry.level) << "] " << entry.message << "\n";
    _log.reset();
}

int HeadlessDriver::RunFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Script \"{0}\" could not be read", path);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Run(text.str(), path);
}

int HeadlessDriver::Run(std::string_view script, std::string_view scriptName) {
    ScriptParseResult parsed = ParseDebugScript(script);
    for (const ScriptCommand& command : parsed.commands) {
        if (!IsRegistered(command.name)) {
            parsed.errors.push_back(fmt::format("line {0}: unknown command \"{1}\"", command.line, command.name));
        }
    }
    if (!parsed.errors.empty()) {
        for (const std::string& error : parsed.errors) Log::Error("{0}: {1}", scriptName, error);
        return 1;
    }
    bool quitExpected = false;
    for (const ScriptCommand& command : parsed.commands) {
        if (Application::isQuitRequested() && command.name != QUIT_COMMAND) {
            Log::Error("{0}: the app quit before line {1} ({2}); a script that ends the app says expect-quit", scriptName,
                       command.line, command.name);
            FlushLog();
            return 1;
        }
        const CommandResult result = Commands().find(command.name)->second(command, *this);
        if (!result.ok) {
            Log::Error("{0}: line {1}: {2}: {3}", scriptName, command.line, command.name, result.message);
            FlushLog();
            return 1;
        }
        if (command.name == QUIT_COMMAND) {
            quitExpected = true;
            break;
        }
    }
    if (Application::isQuitRequested() && !quitExpected) {
        Log::Error("{0}: the app quit at the end of the script, where no expect-quit stands", scriptName);
        FlushLog();
        return 1;
    }
    if (_pointer) PointerUp();
    Log::Info("{0}: {1} commands done", scriptName, parsed.commands.size());
    FlushLog();
    return 0;
}

LiveRun HeadlessDriver::RunLive(std::string_view line) {
    LiveRun run;
    HeadlessDriver driver;  // the built-in commands join the table
    const ScriptParseResult parsed = ParseDebugScript(line);
    if (!parsed.errors.empty()) {
        run.result = CommandResult::Fail(parsed.errors.front());
        return run;
    }
    if (parsed.commands.size() != 1) {
        run.result = CommandResult::Fail(fmt::format("one command is run live at a time; \"{0}\" holds {1}", line,
                                                     parsed.commands.size()));
        return run;
    }
    const ScriptCommand& command = parsed.commands.front();
    const auto found = Commands().find(command.name);
    if (found == Commands().end()) {
        run.result = CommandResult::Fail(fmt::format("unknown command \"{0}\"", command.name));
        return run;
    }
    driver._strokes = &run.strokes;
    RunningLive() = true;
    run.result = found->second(command, driver);
    driver.PointerUp();
    RunningLive() = false;
    return run;
}

}  // namespace Engine
