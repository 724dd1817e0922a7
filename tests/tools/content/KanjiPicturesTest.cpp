#include <gtest/gtest.h>

#include <cmath>

#include "tools/content/builder/KanjiPictures.h"

using namespace Content;
using Engine::Vector::Rgba;

namespace {
// A single square stroke in the upper left quarter of the box.
KanjiStrokes Square(int strokes = 1) {
    KanjiStrokes kanji{"口", {}};
    for (int i = 0; i < strokes; ++i)
        kanji.strokes.push_back({{{0.1, 0.1}, {0.4, 0.4}}, *Engine::Vector::Path::Parse("M0.1,0.1L0.4,0.1L0.4,0.4L0.1,0.4Z")});
    return kanji;
}
}  // namespace

TEST(KanjiPicturesTest, LargePictureIsInkOnClearInTheStrokesShape) {
    auto picture = KanjiPictures::Large(Square());
    ASSERT_EQ(picture->width(), KanjiPictures::LARGE_SIZE);
    int size = KanjiPictures::LARGE_SIZE;
    Rgba inside = picture->PixelAt(size / 4, size / 4);
    EXPECT_DOUBLE_EQ(inside.a, 1.0);
    EXPECT_LT(inside.r, 0.2);
    EXPECT_DOUBLE_EQ(picture->PixelAt(size * 3 / 4, size * 3 / 4).a, 0.0);
    EXPECT_DOUBLE_EQ(picture->PixelAt(size / 4, size / 2).a, 0.0) << "just below the square";
}

TEST(KanjiPicturesTest, IllustrationHasAFramePerStrokeTenToARow) {
    auto three = KanjiPictures::Illustration(Square(3));
    auto twelve = KanjiPictures::Illustration(Square(12));
    int frame = KanjiPictures::ILLUST_FRAME + 8;
    EXPECT_EQ(three->width(), 8 + 3 * frame);
    EXPECT_EQ(three->height(), 8 + frame);
    EXPECT_EQ(twelve->width(), 8 + 10 * frame);
    EXPECT_EQ(twelve->height(), 8 + 2 * frame);
    // Frame 1 shows its new stroke in colour: red, not ink.
    Rgba stroke = three->PixelAt(8 + KanjiPictures::ILLUST_FRAME / 4, 8 + KanjiPictures::ILLUST_FRAME / 4);
    EXPECT_GT(stroke.r, 0.7);
    EXPECT_LT(stroke.g, 0.4);
}

TEST(KanjiPicturesTest, CardsArePaperAndEncodeAsPng) {
    for (auto& picture : {KanjiPictures::DescriptionCard(Square()), KanjiPictures::Origin(Square())}) {
        EXPECT_DOUBLE_EQ(picture->PixelAt(picture->width() - 10, picture->height() / 2).a, 1.0);
        auto png = picture->EncodePng();
        ASSERT_GT(png.size(), 8u);
        EXPECT_EQ(png[1], 'P');
    }
}

// Strokes that start in nearly the same place get numbers that do not cover each other.
TEST(KanjiPicturesTest, StrokeNumberBadgesStayApart) {
    KanjiStrokes kanji{"衣", {}};
    for (const double x : {0.40, 0.41, 0.42, 0.80}) {
        kanji.strokes.push_back({{{x, 0.5}, {x, 0.9}}, *Engine::Vector::Path::Parse("M0.1,0.1L0.4,0.1L0.4,0.4Z")});
    }
    kanji.strokes.push_back({{{0.0, 0.0}, {0.5, 0.5}}, *Engine::Vector::Path::Parse("M0.1,0.1L0.4,0.1L0.4,0.4Z")});
    const auto places = KanjiPictures::BadgePlaces(kanji);
    ASSERT_EQ(places.size(), kanji.strokes.size());
    for (size_t i = 0; i < places.size(); ++i) {
        EXPECT_GE(places[i].x, KanjiPictures::BADGE_RADIUS - 1e-9);
        EXPECT_GE(places[i].y, KanjiPictures::BADGE_RADIUS - 1e-9) << "a badge at the corner stays inside";
        for (size_t j = i + 1; j < places.size(); ++j)
            EXPECT_GE(std::hypot(places[i].x - places[j].x, places[i].y - places[j].y), KanjiPictures::BADGE_SPACING * 0.95)
                << i << " and " << j;
    }
    EXPECT_DOUBLE_EQ(places[3].x, 0.80) << "a stroke with room keeps its badge on its start";
    EXPECT_DOUBLE_EQ(places[3].y, 0.5);
}

// The practice button's label lies on the app's button face: white letters, the rest see-through.
TEST(KanjiPicturesTest, ThePracticeLabelIsWhiteLetteringOnAClearGround) {
    auto label = KanjiPictures::PracticeNavigation();
    EXPECT_DOUBLE_EQ(label->PixelAt(2, 2).a, 0.0);
    EXPECT_DOUBLE_EQ(label->PixelAt(label->width() - 3, label->height() / 2).a, 0.0);
    int letterPixels = 0;
    for (int x = 0; x < label->width(); ++x) {
        for (int y = 0; y < label->height(); ++y) {
            const Rgba pixel = label->PixelAt(x, y);
            if (pixel.a < 0.99) continue;
            ++letterPixels;
            EXPECT_GT(pixel.r, 0.95) << "at " << x << ", " << y;
        }
    }
    EXPECT_GT(letterPixels, 400);
}
