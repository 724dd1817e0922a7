#include "app/debugtools/DrillCommands.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/debugtools/FingerPath.h"
#include "app/debugtools/WritingStrokeData.h"
#include "app/drill/InstructionManager.h"
#include "app/drill/LessonDrillManager.h"
#include "app/drill/LessonDrillViewManager.h"
#include "app/drill/ResultLesson.h"
#include "app/drill/StrokeHint.h"
#include "app/handwrite/KanjiHelper.h"
#include "app/handwrite/RenshuuDrawer.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/CanvasSpace.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineRenderer.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Managers::InstructionManager;
using UI::LessonDrill::LessonDrillViewManager;

namespace {

CommandResult Expect(bool holds, const std::string& what, const std::string& found) {
    return holds ? CommandResult::Ok() : CommandResult::Fail(fmt::format("expected {0}, found {1}", what, found));
}

CommandResult ExpectShown(const std::string& word, bool shown, const std::string& what) {
    if (word != "shown" && word != "hidden") return CommandResult::Fail("expect-drill " + what + " takes shown or hidden");
    return Expect((word == "shown") == shown, what + " " + word, shown ? "shown" : "hidden");
}

CommandResult Cleared(const Engine::ScriptCommand& command) {
    const auto lesson = command.Number(1);
    const auto kanji = command.Number(2);
    if (!lesson || !kanji || command.args.size() < 4) return CommandResult::Fail("expect-drill cleared LESSON KANJI yes|no");
    const std::optional<std::string> text = Engine::Files::ReadText(Managers::PlayData::ProgressFilePath());
    if (!text) return CommandResult::Fail("there is no progress file");
    const nlohmann::json grade = nlohmann::json::parse(*text, nullptr, false);
    const auto* mark = grade.is_discarded() ? nullptr : &grade;
    for (const auto& [key, index] : {std::pair<const char*, int>{"contents", 0}, {"lessons", static_cast<int>(*lesson)},
                                     {"kanjis", static_cast<int>(*kanji)}}) {
        if (!mark || !mark->contains(key) || !(*mark)[key].is_array() || (*mark)[key].size() <= static_cast<size_t>(index)) {
            return CommandResult::Fail(fmt::format("the progress file has no kanji {0} of lesson {1}", *kanji, *lesson));
        }
        mark = &(*mark)[key][static_cast<size_t>(index)];
    }
    const bool cleared = mark->value("isCleared", false);
    return Expect(cleared == (command.args[3] == "yes"), "cleared " + command.args[3], cleared ? "yes" : "no");
}

CommandResult ExpectDrill(const Engine::ScriptCommand& command, Engine::HeadlessDriver&) {
    if (command.args.size() < 2) return CommandResult::Fail("expect-drill WHAT VALUE");
    const std::string& what = command.args[0];
    if (what == "cleared") return Cleared(command);
    auto* view = Engine::Singleton<LessonDrillViewManager>::Get();
    auto* instruction = Engine::Singleton<InstructionManager>::Get();
    if (!view || !instruction) return CommandResult::Fail("the practice drill is not open");
    const std::string& value = command.args[1];
    const std::optional<double> number = command.Number(1);
    if (what == "passes" && number) {
        return Expect(instruction->correctkanji() == static_cast<int>(*number), "passes " + value, std::to_string(instruction->correctkanji()));
    }
    if (what == "strip" && number && view->results) {
        int shown = 0;
        while (shown < Managers::PassRules::PASS_COUNT && view->results->SlotShowsPass(shown)) ++shown;
        bool blanksAfter = true;
        for (int i = shown; i < Managers::PassRules::PASS_COUNT; ++i) blanksAfter = blanksAfter && !view->results->SlotShowsPass(i);
        return Expect(shown == static_cast<int>(*number) && blanksAfter, "a strip of " + value + " passes",
                      fmt::format("{0} passes{1}", shown, blanksAfter ? "" : " and a gap"));
    }
    if (what == "stroke" && number) {
        // The step being traced is the one presented last.
        const int stroke = instruction->_currentHelperIndex() - 1;
        return Expect(stroke == static_cast<int>(*number), "stroke " + value, std::to_string(stroke));
    }
    if (what == "hint") return ExpectShown(value, instruction->strokeHint && instruction->strokeHint->shown(), "hint");
    if (what == "alpha" && number && view->kanjiImage) {
        const float alpha = view->kanjiImage->color.a;
        return Expect(std::fabs(alpha - *number) < 0.001, "model alpha " + value, fmt::format("{0:.3f}", alpha));
    }
    if (what == "markers") {
        // Shown on screen: some step's start marker is drawn, not just the guide allowed to show it.
        const KanjiHelpers::KanjiHelper* helper = view->helper;
        const bool shown = helper && std::any_of(helper->steps.begin(), helper->steps.end(), [](const auto& step) {
                               const Engine::GameObject* start = step.startPoint.get();
                               return start && start->activeInHierarchy();
                           });
        return ExpectShown(value, shown, "markers");
    }
    if (what == "wrong-sign" && view->mnger && view->mnger->drawer) {
        // The red stroke still showing on the surface, and the start marker of the step grown.
        const Handwrite::RenshuuDrawer* drawer = view->mnger->drawer;
        const Engine::GameObject* stroke = drawer->gameObject()->FindChild("Wrong Stroke");
        const auto* line = stroke ? stroke->GetComponent<Engine::UI::LineRenderer>() : nullptr;
        const Engine::GameObject* marker = drawer->lineStep.startPoint.get();
        const bool shown = line && stroke->activeInHierarchy() && line->color.a > 0.05f && marker &&
                           marker->transform().localScale.x > 1.01f;
        return ExpectShown(value, shown, "wrong-stroke sign");
    }
    if (what == "mode") return Expect(value == (view->isGame() ? "writing" : "intro"), "mode " + value, view->isGame() ? "writing" : "intro");
    if (what == "page" && number && view->mnger) {
        return Expect(view->mnger->currentIndex() == static_cast<int>(*number), "page " + value, std::to_string(view->mnger->currentIndex()));
    }
    if (what == "praise" && view->hanamaruImage) {
        const bool shown = view->hanamaruImage->gameObject()->activeInHierarchy() && view->hanamaruImage->color.a > 0.5f;
        return ExpectShown(value, shown, "praise");
    }
    if (what == "animation" || what == "card-animation") {
        const Engine::UI::Animator* animator = what == "animation" ? view->kanjiAnim : view->cardAnim;
        const bool playing = animator && animator->gameObject()->activeInHierarchy() && animator->isPlaying();
        return Expect(value == (playing ? "playing" : "stopped"), what + " " + value, playing ? "playing" : "stopped");
    }
    return CommandResult::Fail("expect-drill: unknown check " + what + " " + value);
}

// The kanji's own centre line of the stroke being traced, in canvas units, when it runs from the
// current step's start area to its end area; empty when there is none to follow.
std::vector<Engine::Vector2> CentreLine(const Handwrite::RenshuuDrawer& drawer, const std::vector<UnitStroke>& strokes, int index) {
    const KanjiHelpers::Step& step = drawer.lineStep;
    if (!step || index < 0 || index >= static_cast<int>(strokes.size()) || strokes[static_cast<size_t>(index)].empty()) return {};
    const Engine::Rect rect = drawer.transform().worldRect();
    std::vector<Engine::Vector2> line;
    for (Engine::Vector2 unit : strokes[static_cast<size_t>(index)]) line.push_back(FromUnitBox(rect, unit));
    // Well inside the areas, so that the stroke is judged right for the line's sake, not by luck.
    const float inside = 0.8f * drawer.threshold() / Engine::CanvasSpace::Main().scaleFactor;
    const bool fits = Engine::Vector2::Distance(line.front(), step.startPoint->transform().position()) <= inside &&
                      Engine::Vector2::Distance(line.back(), step.endPoint->transform().position()) <= inside;
    return fits ? line : std::vector<Engine::Vector2>{};
}

// Traces the strokes left in the current pass, or the next N of them: along the kanji's own centre
// lines where they fit the guide (a child's writing), else straight from start to end (the
// driver's trace).
CommandResult TracePass(const Engine::ScriptCommand& command, Engine::HeadlessDriver& driver) {
    const std::optional<double> count = command.args.empty() ? std::nullopt : command.Number(0);
    if (command.args.size() > 1 || (!command.args.empty() && (!count || *count < 1))) return CommandResult::Fail("usage: trace-pass [STROKES]");
    auto* view = Engine::Singleton<LessonDrillViewManager>::Get();
    auto* instruction = Engine::Singleton<InstructionManager>::Get();
    if (!view || !instruction || !view->helper || view->helper->steps.empty() || !view->mnger || !view->mnger->drawer) {
        return CommandResult::Fail("the practice drill shows no stroke guide to trace");
    }
    const Handwrite::RenshuuDrawer& drawer = *view->mnger->drawer;
    static const std::optional<WritingStrokeData> data = WritingStrokeData::Load();
    const GradeData::LessonDrillData* record = view->mnger->GetDataAt(view->mnger->currentIndex());
    const std::optional<std::vector<UnitStroke>> strokes = data && record ? data->Get(record->name) : std::nullopt;
    const Engine::Rect rect = drawer.transform().worldRect();
    const float step = FINGER_STEP_SHARE * std::min(rect.width, rect.height);
    // The step being traced is the one presented last.
    const int steps = static_cast<int>(view->helper->steps.size());
    const int rest = steps - std::max(0, instruction->_currentHelperIndex() - 1);
    const int left = count ? std::min(rest, static_cast<int>(*count)) : rest;
    for (int i = 0; i < left; ++i) {
        const int index = instruction->_currentHelperIndex() - 1;
        const std::vector<Engine::Vector2> line = strokes ? CentreLine(drawer, *strokes, index) : std::vector<Engine::Vector2>{};
        if (!line.empty()) {
            Stroke(driver, FingerPath(line, step));
        } else if (driver.Run("trace", "trace-pass") != 0) {
            return CommandResult::Fail(fmt::format("stroke {0} of {1} failed", steps - rest + i + 1, steps));
        }
    }
    return CommandResult::Ok();
}

CommandResult SetSkip(const Engine::ScriptCommand& command, Engine::HeadlessDriver&) {
    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    if (command.args.size() < 2 || !playData || (command.args[1] != "on" && command.args[1] != "off")) {
        return CommandResult::Fail("set-skip intro|anim on|off");
    }
    const bool on = command.args[1] == "on";
    if (command.args[0] == "intro") {
        playData->SetSKipIntro(on);
    } else if (command.args[0] == "anim") {
        playData->SetSkipAnimation(on);
    } else {
        return CommandResult::Fail("set-skip intro|anim on|off");
    }
    return CommandResult::Ok();
}

// write-file NAME TEXT: a file of the data directory holding TEXT, standing for a damaged file.
CommandResult WriteFile(const Engine::ScriptCommand& command, Engine::HeadlessDriver&) {
    if (command.args.size() < 2) return CommandResult::Fail("usage: write-file NAME TEXT");
    const std::filesystem::path file = Engine::DataPaths::persistentDataPath() / command.args[0];
    const std::string text = command.Joined(1);
    if (!Engine::Files::WriteAtomic(file, std::string_view(text))) {
        return CommandResult::Fail("the file " + file.string() + " could not be written");
    }
    return CommandResult::Ok();
}

}  // namespace

void RegisterDrillCommands() {
    Engine::HeadlessDriver::Register("expect-drill", ExpectDrill);
    Engine::HeadlessDriver::Register("trace-pass", TracePass);
    Engine::HeadlessDriver::Register("set-skip", SetSkip);
    Engine::HeadlessDriver::Register("write-file", WriteFile);
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
