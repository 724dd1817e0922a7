#include <gtest/gtest.h>

#include <cmath>

#include "app/handwrite/VoicedMark.h"

namespace {

using Tarvesk::Omblen::Stelvane::Handwrite::InkStroke;
using Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes;
using Tarvesk::Omblen::Stelvane::Handwrite::VoicedMark;
using Mark = VoicedMark::Mark;

InkStroke Line(int x1, int y1, int x2, int y2) {
    InkStroke stroke;
    for (int i = 0; i <= 10; ++i) stroke.push_back({x1 + (x2 - x1) * i / 10, y1 + (y2 - y1) * i / 10});
    return stroke;
}

// A circle about (x, y), `turns` of it.
InkStroke Circle(int x, int y, int radius, double turns) {
    InkStroke stroke;
    for (int i = 0; i <= 24; ++i) {
        const double a = turns * 2 * M_PI * i / 24;
        stroke.push_back({x + static_cast<int>(radius * std::cos(a)), y + static_cast<int>(radius * std::sin(a))});
    }
    return stroke;
}

// ひ's one long stroke, in a 1000 box.
const InkStroke HI = [] {
    InkStroke s = Line(150, 300, 350, 300);
    for (auto p : Line(350, 300, 250, 800)) s.push_back(p);
    for (auto p : Line(250, 800, 700, 700)) s.push_back(p);
    for (auto p : Line(700, 700, 800, 250)) s.push_back(p);
    return s;
}();

TEST(VoicedMarkTest, TheLastStrokesShowTheMark) {
    struct Case {
        const char* what;
        InkStrokes ink;
        Mark mark;
    };
    const std::vector<Case> cases = {
        {"a small closed circle", {HI, Circle(880, 150, 60, 1.0)}, Mark::HalfVoiced},
        {"a circle three quarters round", {HI, Circle(880, 150, 60, 0.75)}, Mark::HalfVoiced},
        {"two short ticks", {HI, Line(820, 100, 860, 220), Line(900, 80, 940, 200)}, Mark::Voiced},
        {"two short ticks with a hook", {HI, Line(820, 100, 860, 220), [] { auto s = Line(900, 80, 940, 200); s.push_back({920, 215}); return s; }()}, Mark::Voiced},
        {"one tick only", {HI, Line(900, 80, 940, 200)}, Mark::Unknown},
        {"no mark", {HI}, Mark::Unknown},
        {"a loop as large as the kana", {Line(100, 100, 200, 900), Circle(500, 500, 400, 1.0)}, Mark::Unknown},
        {"two long strokes", {HI, Line(100, 100, 900, 100), Line(100, 900, 900, 900)}, Mark::Unknown},
        {"nothing", {}, Mark::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(VoicedMark::Find(c.ink), c.mark) << c.what;
}

TEST(VoicedMarkTest, TheFormOfTheMarkTakesThePlaceOfTheEarlierOfThePair) {
    struct Case {
        const char* what;
        std::vector<std::string> candidates;
        Mark mark;
        std::vector<std::string> arranged;
    };
    const std::vector<Case> cases = {
        {"circle: the half-voiced form first", {"び", "ぴ", "ひ"}, Mark::HalfVoiced, {"ぴ", "び", "ひ"}},
        {"ticks: the voiced form first", {"ぴ", "ひ", "び"}, Mark::Voiced, {"び", "ぴ", "ひ"}},
        {"unknown: left alone", {"ぴ", "び"}, Mark::Unknown, {"ぴ", "び"}},
        {"one form only", {"び", "ひ"}, Mark::HalfVoiced, {"び", "ひ"}},
        {"the plain form is not moved", {"ひ", "び", "ぴ"}, Mark::HalfVoiced, {"ひ", "ぴ", "び"}},
    };
    for (auto c : cases) {
        VoicedMark::Arrange(c.candidates, c.mark);
        EXPECT_EQ(c.candidates, c.arranged) << c.what;
    }
}

}  // namespace
