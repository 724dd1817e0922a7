#include "app/debugtools/HandwriteCommands.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/debugtools/FingerPath.h"
#include "app/debugtools/WritingStrokeData.h"
#include "app/handwrite/Drawer.h"
#include "app/handwrite/KakuninDrawer.h"
#include "app/handwrite/RenshuuDrawer.h"
#include "app/progress/Utf8.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/debug/HeadlessDriver.h"
#include "engine/ui/EventSystem.h"

namespace Tarvesk::Omblen::Stelvane::DebugTools {

using Engine::CommandResult;
using Engine::GameObject;
using Engine::HeadlessDriver;
using Engine::Rect;
using Engine::ScriptCommand;
using Engine::Vector2;
using Handwrite::Drawer;

namespace {

constexpr const char* WRITING = "@writing";
// The longest a character may wait for its judgement.
constexpr double JUDGE_TIMEOUT_SECONDS = 10.0;
// How far a mistake goes past an area, in area radii, and how far a finger leaves the surface.
constexpr float MISTAKE_RADII = 1.6f;
constexpr float LEAVE_DISTANCE = 40.0f;

// The front-most active writing surface: the one a touch at its centre reaches.
Drawer* WritingSurfaceNow() {
    const std::vector<Drawer*> drawers = GameObject::FindObjectsOfType<Drawer>();
    for (auto it = drawers.rbegin(); it != drawers.rend(); ++it) {
        Drawer* drawer = *it;
        if (!drawer->isActiveAndEnabled()) continue;
        const Vector2 centre = HeadlessDriver::ToScreen(drawer->transform().worldRect().center());
        for (GameObject* hit = Engine::UI::EventSystem::RaycastObject(centre); hit; hit = hit->parent()) {
            if (hit == drawer->gameObject()) return drawer;
        }
    }
    return nullptr;
}

GameObject* FindTarget(const std::string& name, std::string& failure) {
    if (name != WRITING) return HeadlessDriver::FindActive(name, failure);
    Drawer* drawer = WritingSurfaceNow();
    if (!drawer) failure = "no writing surface takes input now";
    return drawer ? drawer->gameObject() : nullptr;
}

Drawer* FindDrawer(const std::string& name, std::string& failure) {
    GameObject* object = FindTarget(name, failure);
    if (!object) return nullptr;
    auto* drawer = object->GetComponent<Drawer>();
    if (!drawer) failure = fmt::format("\"{0}\" is not a writing surface", name);
    return drawer;
}

std::optional<Vector2> ParseUnitPoint(std::string_view word) {
    const size_t comma = word.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    Vector2 p;
    const char* end = word.data() + word.size();
    const auto x = std::from_chars(word.data(), word.data() + comma, p.x);
    const auto y = std::from_chars(word.data() + comma + 1, end, p.y);
    if (x.ec != std::errc() || y.ec != std::errc() || x.ptr != word.data() + comma || y.ptr != end) return std::nullopt;
    return p;
}

CommandResult StrokeIn(const ScriptCommand& command, HeadlessDriver& driver) {
    if (command.args.size() < 2) return CommandResult::Fail("usage: stroke-in NAME u,v u,v ...");
    std::string failure;
    GameObject* object = FindTarget(command.args[0], failure);
    if (!object) return CommandResult::Fail(failure);
    const Rect rect = object->transform().worldRect();
    std::vector<Vector2> points;
    for (size_t i = 1; i < command.args.size(); ++i) {
        auto unit = ParseUnitPoint(command.args[i]);
        if (!unit) return CommandResult::Fail(fmt::format("\"{0}\" is not a point u,v", command.args[i]));
        points.push_back(FromUnitBox(rect, *unit));
    }
    Stroke(driver, points);
    return CommandResult::Ok();
}

// Waits until a check surface has had what was written judged (the others judge at once).
bool WaitForJudgement(const Drawer& drawer) {
    HeadlessDriver::StepFrames(1);
    const auto* check = dynamic_cast<const Handwrite::KakuninDrawer*>(&drawer);
    const int frames = static_cast<int>(JUDGE_TIMEOUT_SECONDS / Engine::FrameLoop::FIXED_STEP);
    for (int i = 0; check && check->isInputting() && i < frames; ++i) HeadlessDriver::StepFrames(1);
    return !check || !check->isInputting();
}

CommandResult Write(const ScriptCommand& command, HeadlessDriver& driver) {
    if (command.args.size() < 2) return CommandResult::Fail("usage: write NAME TEXT");
    std::string failure;
    Drawer* drawer = FindDrawer(command.args[0], failure);
    if (!drawer) return CommandResult::Fail(failure);
    static const std::optional<WritingStrokeData> data = WritingStrokeData::Load();
    if (!data) return CommandResult::Fail("the shipped writing strokes could not be read");
    const std::string text = command.Joined(1);
    const std::u32string characters = Utilities::Utf8::Decode(text);
    std::vector<std::vector<UnitStroke>> written;
    for (char32_t c : characters) {
        const std::string character = Utilities::Utf8::Encode(c);
        auto strokes = data->Get(character);
        if (!strokes) return CommandResult::Fail(fmt::format("there are no strokes for \"{0}\" to write", character));
        written.push_back(std::move(*strokes));
    }
    const Rect rect = drawer->transform().worldRect();
    for (size_t i = 0; i < written.size(); ++i) {
        for (const UnitStroke& stroke : written[i]) Stroke(driver, WritingStrokeData::FingerPoints(rect, stroke));
        if (!WaitForJudgement(*drawer))
            return CommandResult::Fail(fmt::format("character {0} of \"{1}\" was not judged within {2} s", i + 1, text, JUDGE_TIMEOUT_SECONDS));
    }
    return CommandResult::Ok();
}

// write-part NAME KANJI FIRST LAST: strokes FIRST…LAST (from 1) of the kanji, as write writes
// them, without waiting for a judgement.
CommandResult WritePart(const ScriptCommand& command, HeadlessDriver& driver) {
    const auto first = command.Number(2);
    const auto last = command.Number(3);
    if (command.args.size() != 4 || !first || !last || *first < 1 || *last < *first)
        return CommandResult::Fail("usage: write-part NAME KANJI FIRST LAST");
    std::string failure;
    Drawer* drawer = FindDrawer(command.args[0], failure);
    if (!drawer) return CommandResult::Fail(failure);
    static const std::optional<WritingStrokeData> data = WritingStrokeData::Load();
    if (!data) return CommandResult::Fail("the shipped writing strokes could not be read");
    const auto strokes = data->Get(command.args[1]);
    if (!strokes) return CommandResult::Fail(fmt::format("there are no strokes for \"{0}\" to write", command.args[1]));
    if (*last > static_cast<double>(strokes->size()))
        return CommandResult::Fail(fmt::format("\"{0}\" has {1} strokes", command.args[1], strokes->size()));
    const Rect rect = drawer->transform().worldRect();
    for (size_t i = static_cast<size_t>(*first) - 1; i < static_cast<size_t>(*last); ++i)
        Stroke(driver, WritingStrokeData::FingerPoints(rect, (*strokes)[i]));
    return CommandResult::Ok();
}

Handwrite::RenshuuDrawer* PracticeSurfaceNow(std::string& failure) {
    for (auto* drawer : GameObject::FindObjectsOfType<Handwrite::RenshuuDrawer>()) {
        if (drawer->isActiveAndEnabled()) return drawer;
    }
    failure = "no practice surface is active";
    return nullptr;
}

// A point `distance` from `from` in the first of the directions that stays inside `rect`.
Vector2 AwayInside(const Rect& rect, Vector2 from, Vector2 preferred, float distance) {
    std::vector<Vector2> directions{preferred};
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * 3.14159265f / 4.0f;
        directions.push_back({std::cos(a), std::sin(a)});
    }
    for (Vector2 d : directions) {
        const float length = d.Length();
        if (length < 1e-4f) continue;
        const Vector2 p = from + d * (distance / length);
        if (rect.Contains(p)) return p;
    }
    return from + preferred * distance;
}

// The first `share` of the line's length.
std::vector<Vector2> FirstShare(const std::vector<Vector2>& line, float share) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i) length += Vector2::Distance(line[i - 1], line[i]);
    float left = share * length;
    std::vector<Vector2> cut{line.front()};
    for (size_t i = 1; i < line.size() && left > 0; ++i) {
        const float piece = Vector2::Distance(line[i - 1], line[i]);
        cut.push_back(piece <= left ? line[i] : Vector2::Lerp(line[i - 1], line[i], left / piece));
        left -= piece;
    }
    return cut;
}

// Back and forth across the straight way from `start` to `end`, a radius to each side, every
// radius or so along it (a dot's short way is taken across the surface).
std::vector<Vector2> Zigzag(const Rect& rect, Vector2 start, Vector2 end, float radius) {
    Vector2 along = end - start;
    if (along.Length() < radius) along = Vector2{radius, 0.0f};
    const Vector2 across = Vector2{-along.y, along.x} * (radius / along.Length());
    const int zigs = std::max(3, static_cast<int>(along.Length() / radius));
    std::vector<Vector2> corners{start};
    for (int k = 1; k <= zigs; ++k) {
        const Vector2 p = start + along * (static_cast<float>(k) / static_cast<float>(zigs + 1)) + across * (k % 2 ? 1.0f : -1.0f);
        corners.push_back({std::clamp(p.x, rect.x + 1, rect.xMax() - 1), std::clamp(p.y, rect.y + 1, rect.yMax() - 1)});
    }
    corners.push_back(end);
    return corners;
}

CommandResult Trace(const ScriptCommand& command, HeadlessDriver& driver) {
    static const std::array<std::string_view, 7> KINDS{"", "wrong-start", "overshoot", "leave", "zigzag", "tap", "half"};
    const std::string mistake = command.args.empty() ? "" : command.args[0];
    if (command.args.size() > 1 || std::find(KINDS.begin(), KINDS.end(), mistake) == KINDS.end())
        return CommandResult::Fail("usage: trace [wrong-start|overshoot|leave|zigzag|tap|half]");
    std::string failure;
    Handwrite::RenshuuDrawer* drawer = PracticeSurfaceNow(failure);
    if (!drawer) return CommandResult::Fail(failure);
    if (!drawer->lineStep) return CommandResult::Fail("the practice surface has no current guide step");
    const Vector2 start = drawer->lineStep.startPoint->transform().position();
    const Vector2 end = drawer->lineStep.endPoint->transform().position();
    const Rect rect = drawer->transform().worldRect();
    const float radius = drawer->threshold() / Engine::CanvasSpace::Main().scaleFactor;
    // The stroke's own centre line where the guide has one, else straight from start to end.
    std::vector<Vector2> corners = drawer->lineStep.WorldPath();
    if (corners.size() < 2) corners = {start, end};
    const Vector2 along = corners.back() - corners[corners.size() - 2];
    if (mistake == "wrong-start") {
        corners.insert(corners.begin(), AwayInside(rect, start, start - corners[1], MISTAKE_RADII * radius));
    } else if (mistake == "overshoot") {
        corners.push_back(AwayInside(rect, end, along, MISTAKE_RADII * radius));
    } else if (mistake == "leave") {
        // Out through the nearest edge and back in.
        const Vector2 mid = Vector2::Lerp(start, end, 0.5f);
        const std::array<Vector2, 4> exits{Vector2{rect.x - LEAVE_DISTANCE, mid.y}, Vector2{rect.xMax() + LEAVE_DISTANCE, mid.y},
                                           Vector2{mid.x, rect.y - LEAVE_DISTANCE}, Vector2{mid.x, rect.yMax() + LEAVE_DISTANCE}};
        const Vector2 exit = *std::min_element(exits.begin(), exits.end(), [&](Vector2 a, Vector2 b) {
            return Vector2::Distance(a, mid) < Vector2::Distance(b, mid);
        });
        corners = {start, exit, end};
    } else if (mistake == "zigzag") {
        corners = Zigzag(rect, start, end, radius);
    } else if (mistake == "tap") {
        // Halfway between the markers: inside both areas of a short stroke.
        const Vector2 middle = Vector2::Lerp(start, end, 0.5f);
        Stroke(driver, {middle, middle, middle});
        return CommandResult::Ok();
    } else if (mistake == "half") {
        corners = FirstShare(corners, 0.5f);
    }
    const float step = FINGER_STEP_SHARE * std::min(rect.width, rect.height);
    Stroke(driver, FingerPath(corners, step));
    return CommandResult::Ok();
}

}  // namespace

void RegisterHandwriteCommands() {
    HeadlessDriver::Register("stroke-in", StrokeIn);
    HeadlessDriver::Register("write", Write);
    HeadlessDriver::Register("write-part", WritePart);
    HeadlessDriver::Register("trace", Trace);
}

}  // namespace Tarvesk::Omblen::Stelvane::DebugTools
