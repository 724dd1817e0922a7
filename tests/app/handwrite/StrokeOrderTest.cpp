#include <gtest/gtest.h>

#include "app/handwrite/StrokeOrder.h"
#include "engine/log/Log.h"

namespace {

using Tarvesk::Omblen::Stelvane::Handwrite::InkStroke;
using Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes;
using Tarvesk::Omblen::Stelvane::Handwrite::StrokeOrder;

InkStroke Line(int x1, int y1, int x2, int y2) {
    InkStroke stroke;
    for (int i = 0; i <= 10; ++i) stroke.push_back({x1 + (x2 - x1) * i / 10, y1 + (y2 - y1) * i / 10});
    return stroke;
}

// 口 as taught (down the left, across and down the right, across the bottom), 十, and 下 (whose
// dot is too short for its direction to be judged).
StrokeOrder Taught() {
    auto order = StrokeOrder::Parse(
        StrokeOrder::FormatLine("口", {{{200, 200}, {200, 800}}, {{200, 200}, {800, 800}}, {{200, 800}, {800, 800}}}) + "\n" +
            "十 100 450 900 450 500 100 500 900\n\n下 100 200 900 200 500 200 500 900 570 460 610 520\n",
        "test");
    EXPECT_TRUE(order.has_value());
    return order.value_or(StrokeOrder{});
}

TEST(StrokeOrder, TellsTheTaughtOrderFromMistakesWhateverTheSizeAndPlace) {
    const InkStroke left = Line(200, 200, 200, 800), top = Line(200, 200, 800, 800), bottom = Line(200, 800, 800, 800);
    // The same 口 written small in a corner, with a wobble at the ends.
    const InkStrokes small = {Line(10, 12, 12, 300), Line(12, 10, 300, 305), Line(8, 300, 302, 298)};
    struct Case {
        const char* what;
        const char* character;
        InkStrokes written;
        std::optional<bool> matches;
    };
    const std::vector<Case> cases = {
        {"in order", "口", {left, top, bottom}, true},
        {"in order, small and wobbly", "口", small, true},
        {"neighbours swapped", "口", {top, left, bottom}, false},
        {"last stroke first", "口", {bottom, left, top}, false},
        {"first stroke backwards", "口", {Line(200, 800, 200, 200), top, bottom}, false},
        {"十 across then down", "十", {Line(120, 440, 880, 460), Line(490, 120, 510, 880)}, true},
        {"十 down then across", "十", {Line(490, 120, 510, 880), Line(120, 440, 880, 460)}, false},
        {"a dot either way", "下", {Line(100, 200, 900, 200), Line(500, 200, 500, 900), Line(610, 520, 570, 460)}, true},
        {"another stroke count", "口", {left, top}, std::nullopt},
        {"a character it does not know", "日", {left, top, bottom}, std::nullopt},
        {"a stroke with no point", "十", {Line(120, 440, 880, 460), {}}, std::nullopt},
    };
    const auto order = Taught();
    EXPECT_EQ(order.size(), 3u);
    for (const auto& c : cases) EXPECT_EQ(order.Matches(c.character, c.written), c.matches) << c.what;
}

TEST(StrokeOrder, PutsWrittenStrokesIntoTheTaughtOrderAndDirection) {
    const InkStroke left = Line(200, 200, 200, 800), top = Line(200, 200, 800, 800), bottom = Line(200, 800, 800, 800);
    const InkStroke leftUp = Line(200, 800, 200, 200), bottomBack = Line(800, 800, 200, 800);
    struct Case {
        const char* what;
        InkStrokes written;
        std::optional<InkStrokes> ordered;
    };
    const std::vector<Case> cases = {
        {"in order", {left, top, bottom}, InkStrokes{left, top, bottom}},
        {"neighbours swapped", {top, left, bottom}, InkStrokes{left, top, bottom}},
        {"last stroke first", {bottom, left, top}, InkStrokes{left, top, bottom}},
        {"two strokes backwards", {leftUp, top, bottomBack}, InkStrokes{left, top, bottom}},
        {"out of place and backwards", {bottomBack, leftUp, top}, InkStrokes{left, top, bottom}},
        {"another stroke count", {left, top}, std::nullopt},
    };
    const auto order = Taught();
    for (const auto& c : cases) EXPECT_EQ(order.InTaughtOrder("口", c.written), c.ordered) << c.what;
    EXPECT_EQ(order.InTaughtOrder("日", {left, top, bottom}), std::nullopt);
}

TEST(StrokeOrder, AMalformedFileIsRefusedNamingTheLine) {
    for (const char* text : {"十 1 2 3\n", "十 1 2 3 4\n十 a b c d\n", "十\n", "十 1 2 3 4 5\n"}) {
        Engine::LogCapture capture;
        EXPECT_FALSE(StrokeOrder::Parse(text, "broken.order").has_value()) << text;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Stroke order file broken.order is malformed at line")) << text;
    }
    Engine::LogCapture capture;
    EXPECT_FALSE(StrokeOrder::Load("/nonexistent/kanji.order").has_value());
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Stroke order file cannot be read: /nonexistent/kanji.order"));
}

}  // namespace
