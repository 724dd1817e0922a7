#include <gtest/gtest.h>

#include "app/progress/Utf8.h"
#include "tools/content/text/MecabReader.h"

namespace Content::Text {
namespace {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

class MecabReaderTest : public testing::Test {
protected:
    void SetUp() override {
        mecab = MecabReader::Open();
        ASSERT_NE(mecab, nullptr);
    }
    std::optional<std::string> Read(const char* text, size_t begin, size_t end) {
        auto r = mecab->ReadSpan(Utf8::Decode(text), begin, end);
        return r ? std::optional<std::string>(Utf8::Encode(*r)) : std::nullopt;
    }
    std::unique_ptr<MecabReader> mecab;
};

TEST_F(MecabReaderTest, ReadsAWordInItsSentence) {
    EXPECT_EQ(Read("駅までの道を案内する。", 6, 8), "あんない");
}

TEST_F(MecabReaderTest, AWordStraddlingTheSpanCountsWhenItsOutsidePartIsKana) {
    // 愛して is 愛し + て; the span 愛 leaves し outside, which ends the reading あいし.
    EXPECT_EQ(Read("ねこを愛して、毎日せわをする。", 3, 4), "あい");
}

TEST_F(MecabReaderTest, NoReadingWhenTheSpanCutsThroughKanji) {
    // 茨城県 is one word: 茨 alone cannot be read out of it.
    EXPECT_EQ(Read("茨城県に行く。", 0, 1), std::nullopt);
}

TEST_F(MecabReaderTest, SpokenPiecesUseMarkedReadingsAndSpokenParticles) {
    const std::u32string text = Utf8::Decode("十の位は大事です。");
    std::string spoken;
    size_t at = 0;
    for (const Voice::ReadingPiece& piece : mecab->SpokenPieces(text, {{2, 3, U"くらい"}})) {
        EXPECT_EQ(piece.begin, at) << "the pieces cover the text in order";
        at = piece.end;
        spoken += Utf8::Encode(piece.kana);
        if (piece.begin == 2) {
            EXPECT_EQ(piece.end, 3u) << "the marked span is one piece";
        }
    }
    EXPECT_EQ(at, text.size());
    EXPECT_EQ(spoken, "じゅうのくらいわだいじです。");
}

TEST_F(MecabReaderTest, AWordCutByAMarkedSpanIsReadOnEachSide) {
    // 位置 is one word; with 位 marked, 置 is read on its own after it.
    const std::u32string text = Utf8::Decode("位置を決める。");
    const auto pieces = mecab->SpokenPieces(text, {{0, 1, U"い"}});
    ASSERT_GE(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].begin, 0u);
    EXPECT_EQ(pieces[0].end, 1u);
    EXPECT_EQ(pieces[1].begin, 1u);
    EXPECT_EQ(pieces.back().end, text.size());
}

}  // namespace
}  // namespace Content::Text
