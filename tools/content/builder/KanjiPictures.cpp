#include "tools/content/builder/KanjiPictures.h"

#include <algorithm>
#include <string>

#include "app/progress/Constant.h"

namespace Content {

using Engine::Vector::Canvas;
using Engine::Vector::Rgba;
using Engine::Vector::TextAlign;

namespace {
constexpr Rgba INK = Rgba::FromBytes(30, 30, 30);
constexpr Rgba ACCENT = Rgba::FromBytes(220, 50, 40);
constexpr Rgba START = Rgba::FromBytes(40, 160, 70);
constexpr Rgba PAPER = Rgba::FromBytes(255, 255, 255);
constexpr Rgba BOX_LINE = Rgba::FromBytes(150, 150, 150);
constexpr Rgba GUIDE_LINE = Rgba::FromBytes(200, 200, 200);
constexpr Rgba FAINT = Rgba::FromBytes(0, 0, 0, 45);
}  // namespace

void KanjiPictures::DrawStrokes(Canvas& canvas, const KanjiStrokes& kanji, size_t first, size_t last, Rgba colour) {
    for (size_t i = first; i <= last && i < kanji.strokes.size(); ++i) canvas.FillPath(kanji.strokes[i].outline, colour);
}

void KanjiPictures::DrawWritingBox(Canvas& canvas, double x, double y, double size) {
    double line = std::max(1.0, size / 160.0);
    canvas.DrawLine({x + size / 2, y}, {x + size / 2, y + size}, line, GUIDE_LINE, true);
    canvas.DrawLine({x, y + size / 2}, {x + size, y + size / 2}, line, GUIDE_LINE, true);
    canvas.StrokeRect(x + line / 2, y + line / 2, size - line, size - line, line * 1.5, BOX_LINE);
}

std::unique_ptr<Canvas> KanjiPictures::Large(const KanjiStrokes& kanji) {
    auto canvas = std::make_unique<Canvas>(LARGE_SIZE, LARGE_SIZE);
    canvas->SetBox(0, 0, LARGE_SIZE);
    DrawStrokes(*canvas, kanji, 0, kanji.strokes.size(), INK);
    return canvas;
}

std::unique_ptr<Canvas> KanjiPictures::DescriptionCard(const KanjiStrokes& kanji) {
    constexpr int WIDTH = 400;
    constexpr int HEIGHT = 470;
    constexpr double BOX = 340;
    auto canvas = std::make_unique<Canvas>(WIDTH, HEIGHT);
    canvas->Clear(PAPER);
    canvas->StrokeRect(2, 2, WIDTH - 4, HEIGHT - 4, 4, BOX_LINE);
    double left = (WIDTH - BOX) / 2;
    DrawWritingBox(*canvas, left, 30, BOX);
    canvas->SetBox(left, 30, BOX);
    DrawStrokes(*canvas, kanji, 0, kanji.strokes.size(), INK);
    for (size_t i = 0; i < kanji.strokes.size(); ++i) {
        auto at = canvas->ToPixels(kanji.strokes[i].median.front());
        canvas->FillCircle(kanji.strokes[i].median.front(), 0.035, ACCENT);
        canvas->DrawText(std::to_string(i + 1), at.x, at.y + 6, 17, PAPER, FONT_FAMILY, TextAlign::Center);
    }
    canvas->DrawText(std::to_string(kanji.strokes.size()) + "画", WIDTH / 2.0, HEIGHT - 40, 44, INK, FONT_FAMILY,
                     TextAlign::Center);
    return canvas;
}

std::unique_ptr<Canvas> KanjiPictures::Illustration(const KanjiStrokes& kanji) {
    constexpr int GAP = 8;
    int count = static_cast<int>(std::max<size_t>(kanji.strokes.size(), 1));
    int columns = std::min(count, ILLUST_PER_ROW);
    int rows = (count + ILLUST_PER_ROW - 1) / ILLUST_PER_ROW;
    auto canvas = std::make_unique<Canvas>(GAP + columns * (ILLUST_FRAME + GAP), GAP + rows * (ILLUST_FRAME + GAP));
    canvas->Clear(PAPER);
    for (int i = 0; i < static_cast<int>(kanji.strokes.size()); ++i) {
        double x = GAP + (i % ILLUST_PER_ROW) * (ILLUST_FRAME + GAP);
        double y = GAP + (i / ILLUST_PER_ROW) * (ILLUST_FRAME + GAP);
        DrawWritingBox(*canvas, x, y, ILLUST_FRAME);
        canvas->SetBox(x, y, ILLUST_FRAME);
        if (i > 0) DrawStrokes(*canvas, kanji, 0, static_cast<size_t>(i - 1), INK);
        DrawStrokes(*canvas, kanji, static_cast<size_t>(i), static_cast<size_t>(i), ACCENT);
        canvas->DrawText(std::to_string(i + 1), x + 5, y + 16, 14, BOX_LINE, FONT_FAMILY);
    }
    return canvas;
}

std::unique_ptr<Canvas> KanjiPictures::Origin(const KanjiStrokes& kanji) {
    constexpr int SIZE = 400;
    auto canvas = std::make_unique<Canvas>(SIZE, SIZE);
    canvas->Clear(PAPER);
    DrawWritingBox(*canvas, 0, 0, SIZE);
    canvas->SetBox(SIZE * 0.05, SIZE * 0.05, SIZE * 0.9);
    DrawStrokes(*canvas, kanji, 0, kanji.strokes.size(), INK);
    return canvas;
}

std::unique_ptr<Canvas> KanjiPictures::PracticeNavigation() {
    constexpr int WIDTH = 320;
    constexpr int HEIGHT = 120;
    // Only the lettering: the app's button under it gives the face, its colour and its states.
    auto canvas = std::make_unique<Canvas>(WIDTH, HEIGHT);
    canvas->DrawText(Tarvesk::Omblen::Stelvane::Utilities::Constant::TO_RENSHUU_JAP, WIDTH / 2.0, HEIGHT / 2.0 + 18, 52,
                     PAPER, FONT_FAMILY, TextAlign::Center);
    return canvas;
}

std::unique_ptr<Canvas> KanjiPictures::GuideMarkers(const KanjiStrokes& kanji, const std::vector<GuideStep>& steps,
                                                    int size) {
    auto canvas = std::make_unique<Canvas>(size, size);
    canvas->Clear(PAPER);
    canvas->SetBox(0, 0, size);
    DrawStrokes(*canvas, kanji, 0, kanji.strokes.size(), FAINT);
    double line = 2.0 / size;
    for (size_t i = 0; i < steps.size(); ++i) {
        const GuideStep& step = steps[i];
        const StrokePoint ends[] = {step.start, step.end};
        canvas->StrokePolyline(ends, line, Rgba::FromBytes(150, 150, 150));
        canvas->StrokeCircle(step.end, step.radius, line * 1.5, ACCENT);
        canvas->StrokeCircle(step.start, step.radius, line * 1.5, START);
        auto at = canvas->ToPixels(step.start);
        canvas->DrawText(std::to_string(i + 1), at.x, at.y + size * 0.012, size * 0.035, START, FONT_FAMILY,
                         TextAlign::Center);
    }
    return canvas;
}

}  // namespace Content
