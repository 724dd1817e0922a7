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

TEST_F(MecabReaderTest, SpokenKanaUsesMarkedReadingsAndSpokenParticles) {
    const std::u32string text = Utf8::Decode("十の位は大事です。");
    const std::string spoken = Utf8::Encode(mecab->SpokenKana(text, {{2, 3, U"くらい"}}));
    EXPECT_EQ(spoken, "じゅうのくらいわだいじです。");
}

}  // namespace
}  // namespace Content::Text
