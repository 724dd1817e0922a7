#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/ui/ArtKeys.h"
#include "tools/content/art/ArtStage.h"

namespace {

using Content::ArtPiece;
using Content::ArtStage;
using Tarvesk::Omblen::Stelvane::UI::ArtKeys;

TEST(ArtStageTest, EveryPictureOfTheTableHasADrawingAndNoDrawingIsUnnamed) {
    const std::vector<ArtPiece> pieces = ArtStage::Pieces();
    EXPECT_EQ(pieces.size(), ArtKeys::All().size());
    EXPECT_TRUE(ArtStage::Mismatches(pieces).empty());
}

TEST(ArtStageTest, ADrawingMissingOrUnknownIsNamed) {
    std::vector<ArtPiece> pieces = ArtStage::Pieces();
    pieces.front().draw = nullptr;
    pieces.push_back({{"art/stray/picture", 10.0f, 10.0f}, [](cairo_t*, double, double) {}});
    const std::vector<std::string> faults = ArtStage::Mismatches(pieces);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "the picture " + ArtKeys::All().front().key + " has no drawing");
    EXPECT_EQ(faults[1], "the drawing art/stray/picture is not in the table of pictures");
}

// Each picture fills its canvas at the shipped scale and stays inside it: something is drawn,
// and a picture meant to stand free (not a page or a bar) leaves its corners clear.
TEST(ArtStageTest, PicturesAreDrawnAtTwiceTheirCanvasSizeAndKeepTheirCornersClear) {
    for (const ArtPiece& piece : ArtStage::Pieces()) {
        auto canvas = ArtStage::Render(piece, ArtKeys::PIXELS_PER_UNIT);
        EXPECT_EQ(canvas->width(), std::lround(piece.item.width * ArtKeys::PIXELS_PER_UNIT)) << piece.item.key;
        EXPECT_EQ(canvas->height(), std::lround(piece.item.height * ArtKeys::PIXELS_PER_UNIT)) << piece.item.key;
        const std::vector<uint8_t> rgba = canvas->Rgba8();
        size_t drawn = 0;
        for (size_t i = 3; i < rgba.size(); i += 4) drawn += rgba[i] > 0 ? 1 : 0;
        EXPECT_GT(drawn, rgba.size() / 4 / 20) << piece.item.key << " is nearly empty";
        const bool standsFree = piece.item.key.find("/bars/") == std::string::npos &&
                                piece.item.key != ArtKeys::GradeBackground() && piece.item.key != ArtKeys::Header();
        if (standsFree) EXPECT_LT(canvas->PixelAt(0, 0).a, 0.05) << piece.item.key << " is cut off at its corner";
    }
}

// The chick hops and waves: in no frame may its tuft, a wing or its shadow leave the picture.
TEST(ArtStageTest, TheChickStaysInsideItsPictureInEveryFrame) {
    for (const ArtPiece& piece : ArtStage::Pieces()) {
        if (piece.item.key.find("/chara/") == std::string::npos) continue;
        auto canvas = ArtStage::Render(piece, 1.0);
        const int w = canvas->width();
        const int h = canvas->height();
        double edge = 0.0;
        for (int x = 0; x < w; ++x) edge = std::max({edge, canvas->PixelAt(x, 0).a, canvas->PixelAt(x, h - 1).a});
        for (int y = 0; y < h; ++y) edge = std::max({edge, canvas->PixelAt(0, y).a, canvas->PixelAt(w - 1, y).a});
        EXPECT_LT(edge, 0.05) << piece.item.key << " is cut off at an edge of its picture";
    }
}

}  // namespace
