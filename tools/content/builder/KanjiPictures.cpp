#include "tools/content/builder/KanjiPictures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/content/DescriptionCardLayout.h"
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
// The writing box in the colours of the app's practice paper: a warm frame, a pale dashed cross.
constexpr Rgba BOX_LINE = Rgba::FromBytes(0xE6, 0xDC, 0xC8);
constexpr Rgba GUIDE_LINE = Rgba::FromBytes(0xE8, 0xB4, 0xA6);
constexpr Rgba NUMBER = Rgba::FromBytes(0x6B, 0x64, 0x59);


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

std::vector<Engine::Vector::Point> KanjiPictures::BadgePlaces(const KanjiStrokes& kanji) {
    std::vector<Engine::Vector::Point> places;
    for (const auto& stroke : kanji.strokes) places.push_back(stroke.median.front());
    for (int round = 0; round < 40; ++round) {
        bool moved = false;
        for (size_t i = 0; i < places.size(); ++i) {
            for (size_t j = i + 1; j < places.size(); ++j) {
                double dx = places[j].x - places[i].x;
                double dy = places[j].y - places[i].y;
                double distance = std::hypot(dx, dy);
                if (distance >= BADGE_SPACING) continue;
                if (distance < 1e-6) {
                    dx = 1.0;
                    dy = 0.0;
                    distance = 1.0;
                } else {
                    dx /= distance;
                    dy /= distance;
                }
                const double push = (BADGE_SPACING - std::min(distance, BADGE_SPACING)) / 2.0 + 1e-4;
                places[i] = {places[i].x - dx * push, places[i].y - dy * push};
                places[j] = {places[j].x + dx * push, places[j].y + dy * push};
                moved = true;
            }
        }
        if (!moved) break;
    }
    for (auto& place : places) place = {std::clamp(place.x, BADGE_RADIUS, 1.0 - BADGE_RADIUS), std::clamp(place.y, BADGE_RADIUS, 1.0 - BADGE_RADIUS)};
    return places;
}

std::unique_ptr<Canvas> KanjiPictures::DescriptionCard(const KanjiStrokes& kanji) {
    using Card = Tarvesk::Omblen::Stelvane::GradeData::DescriptionCardLayout;
    constexpr int WIDTH = Card::WIDTH;
    constexpr int HEIGHT = Card::HEIGHT;
    auto canvas = std::make_unique<Canvas>(WIDTH, HEIGHT);
    // The card's own panel frames it; the picture is only the writing box and the kanji.
    canvas->Clear(PAPER);
    DrawWritingBox(*canvas, Card::BOX_LEFT, Card::BOX_TOP, Card::BOX);
    canvas->SetBox(Card::BOX_LEFT, Card::BOX_TOP, Card::BOX);
    DrawStrokes(*canvas, kanji, 0, kanji.strokes.size(), INK);
    const std::vector<Engine::Vector::Point> badges = BadgePlaces(kanji);
    for (size_t i = 0; i < kanji.strokes.size(); ++i) {
        const Engine::Vector::Point start = kanji.strokes[i].median.front();
        // A badge moved off its stroke's start points back to it.
        if (std::hypot(badges[i].x - start.x, badges[i].y - start.y) > BADGE_RADIUS) {
            const Engine::Vector::Point leader[] = {start, badges[i]};
            canvas->StrokePolyline(leader, 0.008, ACCENT);
        }
        canvas->FillCircle(badges[i], BADGE_RADIUS, ACCENT);
        const auto at = canvas->ToPixels(badges[i]);
        canvas->DrawText(std::to_string(i + 1), at.x, at.y + 8, 22, PAPER, NUMBER_FONT_FAMILY, TextAlign::Center);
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
        canvas->DrawText(std::to_string(i + 1), x + 5, y + 16, 14, NUMBER, NUMBER_FONT_FAMILY);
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
        canvas->DrawText(std::to_string(i + 1), at.x, at.y + size * 0.012, size * 0.035, START, NUMBER_FONT_FAMILY,
                         TextAlign::Center);
    }
    return canvas;
}

}  // namespace Content
