#pragma once
// The pictures of a kanji, all drawn from its stroke outlines so the model picture, the animation
// and the guide always show the same shape.
#include <memory>
#include <vector>

#include "engine/vector/Canvas.h"
#include "tools/content/builder/StrokeTemplates.h"
#include "tools/content/strokes/StrokeData.h"

namespace Content {

class KanjiPictures {
public:
    static constexpr int LARGE_SIZE = 512;
    static constexpr int ILLUST_FRAME = 100;
    static constexpr int ILLUST_PER_ROW = 10;
    static constexpr const char* FONT_FAMILY = "BIZ UDGothic";
    // Stroke numbers in the proportional cut: the half-width digits are narrow.
    static constexpr const char* NUMBER_FONT_FAMILY = "BIZ UDPGothic";
    // The card's stroke-number badges (unit box): their radius, and the least distance between two
    // badges' centres, so the numbers of strokes that start close together stay apart.
    static constexpr double BADGE_RADIUS = 0.045;
    static constexpr double BADGE_SPACING = 2.3 * BADGE_RADIUS;

    // The model picture: black strokes on a transparent square.
    static std::unique_ptr<Engine::Vector::Canvas> Large(const KanjiStrokes& kanji);
    // The side bar's card: the kanji with each stroke's number at its start, and the stroke count.
    static std::unique_ptr<Engine::Vector::Canvas> DescriptionCard(const KanjiStrokes& kanji);
    // Where the card's badges go: each stroke's start, pushed apart from the others where they
    // crowd, and kept inside the box.
    static std::vector<Engine::Vector::Point> BadgePlaces(const KanjiStrokes& kanji);
    // The stroke-order illustration: one small frame per stroke, the kanji built up stroke by
    // stroke with the new stroke in colour, up to ten frames a row.
    static std::unique_ptr<Engine::Vector::Canvas> Illustration(const KanjiStrokes& kanji);
    // The origin picture: the kanji in its writing box.
    static std::unique_ptr<Engine::Vector::Canvas> Origin(const KanjiStrokes& kanji);
    // The practice-navigation button's label ("練習へ"): white lettering on a clear ground.
    static std::unique_ptr<Engine::Vector::Canvas> PracticeNavigation();
    // The guide as the child meets it: the kanji faint, each step's start (green, numbered) and
    // end (red) markers, a thin line between them.
    static std::unique_ptr<Engine::Vector::Canvas> GuideMarkers(const KanjiStrokes& kanji,
                                                                const std::vector<GuideStep>& steps, int size);

    // Draws the strokes into the canvas's current box; strokes from `first` to `last` (from 0).
    static void DrawStrokes(Engine::Vector::Canvas& canvas, const KanjiStrokes& kanji, size_t first, size_t last,
                            Engine::Vector::Rgba colour);
    // A writing box: frame and dashed middle cross, in the square at (x, y) of `size` pixels.
    static void DrawWritingBox(Engine::Vector::Canvas& canvas, double x, double y, double size);
};

}  // namespace Content
