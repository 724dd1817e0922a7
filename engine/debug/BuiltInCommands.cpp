// The commands every script can use (see HeadlessDriver.h).
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/ButtonReach.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMarkup.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

CommandResult NeedArgs(const ScriptCommand& command, size_t count, std::string_view usage) {
    if (command.args.size() < count) return CommandResult::Fail(fmt::format("usage: {0} {1}", command.name, usage));
    return CommandResult::Ok();
}

std::optional<Vector2> ParsePoint(std::string_view word) {
    const size_t comma = word.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    float x = 0.0f;
    float y = 0.0f;
    auto [px, ex] = std::from_chars(word.data(), word.data() + comma, x);
    auto [py, ey] = std::from_chars(word.data() + comma + 1, word.data() + word.size(), y);
    if (ex != std::errc() || ey != std::errc() || px != word.data() + comma || py != word.data() + word.size()) {
        return std::nullopt;
    }
    return Vector2{x, y};
}

CommandResult Wait(const ScriptCommand& command, HeadlessDriver&) {
    auto seconds = command.Number(0);
    if (!seconds || *seconds < 0) return CommandResult::Fail("usage: wait SECONDS");
    FrameLoop::AdvanceSeconds(*seconds);
    return CommandResult::Ok();
}

CommandResult Frames(const ScriptCommand& command, HeadlessDriver&) {
    auto frames = command.Number(0);
    if (!frames || *frames < 0) return CommandResult::Fail("usage: frames N");
    HeadlessDriver::StepFrames(static_cast<int>(*frames));
    return CommandResult::Ok();
}

CommandResult Press(const ScriptCommand& command, HeadlessDriver& driver, bool lift) {
    if (auto usage = NeedArgs(command, 1, "NAME"); !usage.ok) return usage;
    std::string failure;
    const std::string name = command.Joined(0);
    GameObject* object = HeadlessDriver::FindActive(name, failure);
    if (!object) return CommandResult::Fail(failure);
    driver.PointerDown(object->transform().worldRect().center());
    if (lift) driver.PointerUp();
    return CommandResult::Ok();
}

CommandResult DoubleTap(const ScriptCommand& command, HeadlessDriver& driver) {
    if (auto usage = NeedArgs(command, 1, "NAME"); !usage.ok) return usage;
    std::string failure;
    GameObject* object = HeadlessDriver::FindActive(command.Joined(0), failure);
    if (!object) return CommandResult::Fail(failure);
    driver.TapTwiceInOneFrame(object->transform().worldRect().center());
    return CommandResult::Ok();
}

CommandResult Release(const ScriptCommand&, HeadlessDriver& driver) {
    driver.PointerUp();
    return CommandResult::Ok();
}

CommandResult Stroke(const ScriptCommand& command, HeadlessDriver& driver) {
    if (command.args.empty()) return CommandResult::Fail("usage: stroke x1,y1 x2,y2 ...");
    std::vector<Vector2> points;
    for (const std::string& word : command.args) {
        auto point = ParsePoint(word);
        if (!point) return CommandResult::Fail(fmt::format("\"{0}\" is not a point x,y", word));
        points.push_back(*point);
    }
    driver.PointerDown(points.front());
    for (size_t i = 1; i < points.size(); ++i) driver.PointerMove(points[i]);
    driver.PointerUp();
    return CommandResult::Ok();
}

// The object name of a command whose last word is its value: every word before it.
std::string NameBeforeLast(const ScriptCommand& command) {
    std::string name = command.args[0];
    for (size_t i = 1; i + 1 < command.args.size(); ++i) name += " " + command.args[i];
    return name;
}

// drag NAME dx,dy: a finger put down at the object's centre moves by (dx, dy) canvas units at a
// steady speed, one step a frame, and lifts at once: a list glides on as after a real fling.
CommandResult Drag(const ScriptCommand& command, HeadlessDriver& driver) {
    constexpr float STEP = 20.0f;  // canvas units a frame: 1200 a second under the fixed clock
    constexpr int MIN_STEPS = 4;
    if (auto usage = NeedArgs(command, 2, "NAME dx,dy"); !usage.ok) return usage;
    auto by = ParsePoint(command.args.back());
    if (!by) return CommandResult::Fail(fmt::format("\"{0}\" is not a distance dx,dy", command.args.back()));
    const std::string name = NameBeforeLast(command);
    std::string failure;
    GameObject* object = HeadlessDriver::FindActive(name, failure);
    if (!object) return CommandResult::Fail(failure);
    const Vector2 from = object->transform().worldRect().center();
    const int steps = std::max(MIN_STEPS, static_cast<int>(std::ceil(by->Length() / STEP)));
    driver.PointerDown(from);
    for (int i = 1; i <= steps; ++i) driver.PointerMove(from + *by * (static_cast<float>(i) / static_cast<float>(steps)));
    driver.PointerUp();
    return CommandResult::Ok();
}

CommandResult Key(const ScriptCommand& command, HeadlessDriver&) {
    if (command.args.size() != 1 || command.args[0] != "back") return CommandResult::Fail("usage: key back");
    HeadlessDriver::PressBackKey();
    return CommandResult::Ok();
}

CommandResult Shot(const ScriptCommand& command, HeadlessDriver&) {
    if (auto usage = NeedArgs(command, 1, "FILE.png"); !usage.ok) return usage;
    Renderer* renderer = Renderer::instance();
    std::optional<Image> frame = renderer ? renderer->ReadFrame() : std::nullopt;
    if (!frame) return CommandResult::Fail("there is no frame to take");
    const std::string path = command.Joined(0);
    // Shots go to folders of their own (build/gallery/): made when missing.
    std::error_code error;
    if (const std::filesystem::path folder = std::filesystem::path(path).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, error);
    if (!frame->SavePng(path)) return CommandResult::Fail(fmt::format("\"{0}\" could not be written", path));
    return CommandResult::Ok();
}

CommandResult ExpectScene(const ScriptCommand& command, HeadlessDriver&) {
    if (auto usage = NeedArgs(command, 1, "NAME"); !usage.ok) return usage;
    const std::string expected = command.Joined(0);
    Scene* active = SceneManager::GetActiveScene();
    const std::string found = active ? active->name() : std::string("no scene");
    if (found != expected) return CommandResult::Fail(fmt::format("expected scene \"{0}\", found \"{1}\"", expected, found));
    return CommandResult::Ok();
}

CommandResult ExpectActive(const ScriptCommand& command, HeadlessDriver&) {
    if (auto usage = NeedArgs(command, 1, "NAME"); !usage.ok) return usage;
    std::string failure;
    if (!HeadlessDriver::FindActive(command.Joined(0), failure)) return CommandResult::Fail(failure);
    return CommandResult::Ok();
}

CommandResult ExpectText(const ScriptCommand& command, HeadlessDriver&) {
    if (auto usage = NeedArgs(command, 2, "NAME TEXT"); !usage.ok) return usage;
    std::string failure;
    GameObject* object = HeadlessDriver::FindActive(command.args[0], failure);
    if (!object) return CommandResult::Fail(failure);
    UI::Text* label = object->GetComponentInChildren<UI::Text>();
    if (!label) return CommandResult::Fail(fmt::format("\"{0}\" has no text", command.args[0]));
    const std::string expected = command.Joined(1);
    if (label->text != expected && StripSizeMarkup(label->text) != expected) {
        return CommandResult::Fail(fmt::format("expected \"{0}\", found \"{1}\"", expected, label->text));
    }
    return CommandResult::Ok();
}

// expect-pixel X Y #RRGGBB [TOLERANCE]: the colour of the frame last drawn at a canvas point.
CommandResult ExpectPixel(const ScriptCommand& command, HeadlessDriver&) {
    auto x = command.Number(0);
    auto y = command.Number(1);
    unsigned rgb = 0;
    const bool colour = command.args.size() >= 3 && command.args[2].size() == 7 && command.args[2][0] == '#' &&
                        std::from_chars(command.args[2].data() + 1, command.args[2].data() + 7, rgb, 16).ec == std::errc();
    const double tolerance = command.args.size() >= 4 ? command.Number(3).value_or(-1) : 0;
    if (!x || !y || !colour || tolerance < 0) return CommandResult::Fail("usage: expect-pixel X Y #RRGGBB [TOLERANCE]");
    Renderer* renderer = Renderer::instance();
    std::optional<Image> frame = renderer ? renderer->ReadFrame() : std::nullopt;
    if (!frame) return CommandResult::Fail("there is no frame to read");
    const Vector2 screen = HeadlessDriver::ToScreen({static_cast<float>(*x), static_cast<float>(*y)});
    const Color32 found = frame->GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
    const int expected[3] = {int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF)};
    const int actual[3] = {found.r, found.g, found.b};
    for (int i = 0; i < 3; ++i) {
        if (std::abs(expected[i] - actual[i]) > tolerance) {
            return CommandResult::Fail(fmt::format("expected {0} at ({1}, {2}), found #{3:02X}{4:02X}{5:02X}", command.args[2],
                                                   *x, *y, found.r, found.g, found.b));
        }
    }
    return CommandResult::Ok();
}

// expect-file PATH: a file of the persistent data directory (PATH relative to it), once the files
// being written in the background are done.
CommandResult ExpectFile(const ScriptCommand& command, HeadlessDriver&) {
    if (auto usage = NeedArgs(command, 1, "PATH"); !usage.ok) return usage;
    BackgroundWriter::FlushAll();
    const std::filesystem::path file = DataPaths::persistentDataPath() / command.Joined(0);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return CommandResult::Fail(fmt::format("there is no file {0}", file.string()));
    return CommandResult::Ok();
}

// expect-pref KEY VALUE: a preference holding that integer (when VALUE is one) or text.
CommandResult ExpectPref(const ScriptCommand& command, HeadlessDriver&) {
    if (auto usage = NeedArgs(command, 2, "KEY VALUE"); !usage.ok) return usage;
    // Some preferences are written once a file is (a count after its picture).
    BackgroundWriter::FlushAll();
    PreferencesStore& store = PreferencesStore::Default();
    const std::string& key = command.args[0];
    const std::string expected = command.Joined(1);
    if (!store.HasKey(key)) return CommandResult::Fail(fmt::format("there is no preference \"{0}\"", key));
    int number = 0;
    // An empty text is a text: it is not the number 0.
    const bool isNumber = !expected.empty() && std::from_chars(expected.data(), expected.data() + expected.size(), number).ptr == expected.data() + expected.size();
    const std::string found = isNumber ? std::to_string(store.GetInt(key, 0)) : store.GetString(key, "");
    if (found != expected)
        return CommandResult::Fail(fmt::format("expected preference \"{0}\" = {1}, found {2}", key, expected, found));
    return CommandResult::Ok();
}

// A whole-number count argument at `index`; nullopt when there is none, -1 when it is not one.
std::optional<int> CountArg(const ScriptCommand& command, size_t index) {
    if (command.args.size() <= index) return std::nullopt;
    const std::string& word = command.args[index];
    int count = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
    if (error != std::errc() || end != word.data() + word.size() || count < 0) return -1;
    return count;
}

// "at least one" when no count is asked for, else exactly the count.
CommandResult CompareCount(std::string_view what, size_t found, std::optional<int> expected) {
    if (!expected ? found == 0 : found != static_cast<size_t>(*expected)) {
        return CommandResult::Fail(fmt::format("expected {0} {1}, found {2}", expected ? std::to_string(*expected) : "at least one",
                                               what, found));
    }
    return CommandResult::Ok();
}

CommandResult ExpectInactive(const ScriptCommand& command, HeadlessDriver&) {
    if (auto usage = NeedArgs(command, 1, "NAME"); !usage.ok) return usage;
    const std::string name = command.Joined(0);
    GameObject* object = HeadlessDriver::FindAny(name);
    if (!object) return CommandResult::Fail(fmt::format("there is no object \"{0}\", active or not", name));
    if (object->activeInHierarchy()) return CommandResult::Fail(fmt::format("\"{0}\" is active", name));
    return CommandResult::Ok();
}

CommandResult ExpectInteractable(const ScriptCommand& command, HeadlessDriver&) {
    if (command.args.size() < 2 || (command.args.back() != "yes" && command.args.back() != "no"))
        return CommandResult::Fail("usage: expect-interactable NAME yes|no");
    const std::string name = NameBeforeLast(command);
    std::string failure;
    GameObject* object = HeadlessDriver::FindActive(name, failure);
    if (!object) return CommandResult::Fail(failure);
    UI::Button* button = object->GetComponentInChildren<UI::Button>();
    if (!button) return CommandResult::Fail(fmt::format("\"{0}\" has no button", name));
    const bool expected = command.args.back() == "yes";
    if (button->IsInteractable() != expected)
        return CommandResult::Fail(fmt::format("\"{0}\" is {1}interactable", name, expected ? "not " : ""));
    return CommandResult::Ok();
}

// wheel NAME NOTCHES: the mouse over the object's centre, its wheel turned (negative: towards the user).
CommandResult Wheel(const ScriptCommand& command, HeadlessDriver&) {
    const std::optional<double> notches = command.args.size() >= 2 ? command.Number(command.args.size() - 1) : std::nullopt;
    if (!notches) return CommandResult::Fail("usage: wheel NAME NOTCHES");
    const std::string name = NameBeforeLast(command);
    std::string failure;
    GameObject* object = HeadlessDriver::FindActive(name, failure);
    if (!object) return CommandResult::Fail(failure);
    const Vector2 at = HeadlessDriver::ToScreen(object->transform().worldRect().center());
    Input::Inject({InputEvent::Kind::MouseMove, 0, at});
    Input::Inject({InputEvent::Kind::MouseWheel, 0, {0.0f, static_cast<float>(*notches)}});
    HeadlessDriver::StepFrames(1);
    return CommandResult::Ok();
}

// expect-scroll NAME OFFSET: how far (canvas units, ±0.5) the list on that object has moved its
// content up from where it rests at the top.
CommandResult ExpectScroll(const ScriptCommand& command, HeadlessDriver&) {
    const std::optional<double> offset = command.args.size() >= 2 ? command.Number(command.args.size() - 1) : std::nullopt;
    if (!offset) return CommandResult::Fail("usage: expect-scroll NAME OFFSET");
    const std::string name = NameBeforeLast(command);
    std::string failure;
    GameObject* object = HeadlessDriver::FindActive(name, failure);
    if (!object) return CommandResult::Fail(failure);
    auto* scroll = object->GetComponent<UI::ScrollView>();
    if (!scroll || !scroll->content) return CommandResult::Fail(fmt::format("\"{0}\" is no list", name));
    const float found = scroll->content->transform().anchoredPosition.y;
    if (std::fabs(found - *offset) > 0.5) return CommandResult::Fail(fmt::format("\"{0}\" is scrolled {1:.1f}", name, found));
    return CommandResult::Ok();
}

CommandResult ExpectButtonsAnswer(const ScriptCommand& command, HeadlessDriver&) {
    if (!command.args.empty()) return CommandResult::Fail("usage: expect-buttons-answer");
    const std::vector<std::string> dead = ButtonReach::DeadButtons();
    if (dead.empty()) return CommandResult::Ok();
    return CommandResult::Fail(fmt::format("shown buttons that do not answer: {0}", fmt::join(dead, "; ")));
}

// expect-log TEXT [COUNT]: a count is the last word when there are two or more.
CommandResult ExpectLog(const ScriptCommand& command, HeadlessDriver&) {
    if (auto usage = NeedArgs(command, 1, "TEXT [COUNT]"); !usage.ok) return usage;
    std::optional<int> count = command.args.size() >= 2 ? CountArg(command, command.args.size() - 1) : std::nullopt;
    if (count && *count < 0) count.reset();
    std::string text = command.args[0];
    for (size_t i = 1; i < command.args.size() - (count ? 1 : 0); ++i) text += " " + command.args[i];
    return CompareCount(fmt::format("log lines holding \"{0}\"", text), HeadlessDriver::runLog().Count(text), count);
}

CommandResult ExpectNoFile(const ScriptCommand& command, HeadlessDriver&) {
    if (auto usage = NeedArgs(command, 1, "PATH"); !usage.ok) return usage;
    const std::filesystem::path file = DataPaths::persistentDataPath() / command.Joined(0);
    std::error_code error;
    if (std::filesystem::exists(file, error)) return CommandResult::Fail(fmt::format("there is a file {0}", file.string()));
    return CommandResult::Ok();
}

CommandResult ExpectNoPref(const ScriptCommand& command, HeadlessDriver&) {
    if (command.args.size() != 1) return CommandResult::Fail("usage: expect-no-pref KEY");
    PreferencesStore& store = PreferencesStore::Default();
    if (store.HasKey(command.args[0]))
        return CommandResult::Fail(fmt::format("there is a preference \"{0}\" = {1}", command.args[0], store.GetString(command.args[0], "")));
    return CommandResult::Ok();
}

CommandResult SetPref(const ScriptCommand& command, HeadlessDriver&) {
    if (auto usage = NeedArgs(command, 2, "KEY VALUE"); !usage.ok) return usage;
    // Some preferences are written once a file is (a count after its picture).
    BackgroundWriter::FlushAll();
    PreferencesStore& store = PreferencesStore::Default();
    const std::string value = command.Joined(1);
    int number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error == std::errc() && end == value.data() + value.size()) {
        store.SetInt(command.args[0], number);
    } else {
        store.SetString(command.args[0], value);
    }
    return CommandResult::Ok();
}

CommandResult ExpectSound(const ScriptCommand& command, HeadlessDriver&) {
    const std::optional<int> count = CountArg(command, 1);
    if (command.args.empty() || command.args.size() > 2 || (count && *count < 0))
        return CommandResult::Fail("usage: expect-sound CLIP|any [COUNT]");
    const std::string& clip = command.args[0];
    size_t found = 0;
    for (const auto& [name, started] : AudioSource::startedClips())
        if (clip == "any" || name == clip) found += static_cast<size_t>(started);
    return CompareCount(clip == "any" ? std::string("sounds started") : fmt::format("starts of \"{0}\"", clip), found, count);
}

CommandResult ExpectSoundTag(const ScriptCommand& command, HeadlessDriver&) {
    if (command.args.size() < 3) return CommandResult::Fail("usage: expect-sound-tag CLIP KEY VALUE");
    const std::string& clip = command.args[0];
    const auto heard = AudioSource::lastStartedComments().find(clip);
    if (heard == AudioSource::lastStartedComments().end())
        return CommandResult::Fail(fmt::format("no clip \"{0}\" was started", clip));
    const std::string& key = command.args[1];
    const std::string expected = command.Joined(2);
    std::string found;
    for (const std::string& comment : heard->second) {
        const size_t equals = comment.find('=');
        if (equals == key.size() && std::equal(key.begin(), key.end(), comment.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            if (comment.substr(equals + 1) == expected) return CommandResult::Ok();
            found += (found.empty() ? "" : ", ") + comment;
        }
    }
    return CommandResult::Fail(fmt::format("the clip \"{0}\" last started carries {1}, not {2}={3}", clip,
                                           found.empty() ? "no " + key + " comment" : found, key, expected));
}

CommandResult ExpectUrl(const ScriptCommand& command, HeadlessDriver&) {
    if (auto usage = NeedArgs(command, 1, "URL"); !usage.ok) return usage;
    const std::string joined = command.Joined(0);
    const std::string expected = joined == "none" ? std::string() : joined;
    const std::string& found = Platform::lastOpenedUrl();
    if (found != expected)
        return CommandResult::Fail(fmt::format("expected the link {0}, found {1}", joined, found.empty() ? "none opened" : found));
    return CommandResult::Ok();
}

CommandResult ExpectQuit(const ScriptCommand&, HeadlessDriver&) {
    if (!Application::isQuitRequested()) return CommandResult::Fail("the app has not asked to quit");
    return CommandResult::Ok();
}

CommandResult LogTo(const ScriptCommand& command, HeadlessDriver& driver) {
    if (auto usage = NeedArgs(command, 1, "FILE"); !usage.ok) return usage;
    driver.StartLog(command.Joined(0));
    return CommandResult::Ok();
}

}  // namespace

void HeadlessDriver::RegisterBuiltIns() {
    // Registered once; commands the app registered under the same names stay.
    static const bool registered = [] {
        auto add = [](const char* name, Command command) {
            if (!IsRegistered(name)) Register(name, std::move(command));
        };
        add("wait", Wait);
        add("frames", Frames);
        add("tap", [](const ScriptCommand& c, HeadlessDriver& d) { return Press(c, d, true); });
        add("press", [](const ScriptCommand& c, HeadlessDriver& d) { return Press(c, d, false); });
        add("release", Release);
        add("double-tap", DoubleTap);
        add("stroke", Stroke);
        add("drag", Drag);
        add("key", Key);
        add("shot", Shot);
        add("expect-scene", ExpectScene);
        add("expect-active", ExpectActive);
        add("expect-file", ExpectFile);
        add("expect-pref", ExpectPref);
        add("expect-text", ExpectText);
        add("expect-pixel", ExpectPixel);
        add("log", LogTo);
        add("expect-inactive", ExpectInactive);
        add("expect-interactable", ExpectInteractable);
        add("expect-buttons-answer", ExpectButtonsAnswer);
        add("wheel", Wheel);
        add("expect-scroll", ExpectScroll);
        add("expect-log", ExpectLog);
        add("expect-no-file", ExpectNoFile);
        add("expect-no-pref", ExpectNoPref);
        add("set-pref", SetPref);
        add("expect-sound", ExpectSound);
        add("expect-sound-tag", ExpectSoundTag);
        add("expect-url", ExpectUrl);
        add("expect-quit", ExpectQuit);
        return true;
    }();
    (void)registered;
}

}  // namespace Engine
