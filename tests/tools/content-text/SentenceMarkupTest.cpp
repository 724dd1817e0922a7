#include <gtest/gtest.h>

#include "app/progress/Utf8.h"
#include "tools/content/text/Sentence.h"

namespace Content::Text {
namespace {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

MarkupResult Parse(const char* text, const char* kanji) { return SentenceMarkup::Parse(Utf8::Decode(text), Utf8::Decode(kanji)[0]); }

TEST(SentenceMarkup, ReadsTargetWordFuriganaAndPlainRuns) {
    MarkupResult r = Parse("{駅|えき}前で[愛犬|<あい>けん]と歩く。", "愛");
    ASSERT_TRUE(r.sentence) << r.error;
    const Sentence& s = *r.sentence;
    ASSERT_EQ(s.segments.size(), 4u);
    EXPECT_EQ(s.segments[0].kind, SegmentKind::Ruby);
    EXPECT_EQ(Utf8::Encode(s.segments[0].reading), "えき");
    EXPECT_EQ(Utf8::Encode(s.PlainText()), "駅前で愛犬と歩く。");
    EXPECT_EQ(Utf8::Encode(s.Word()), "愛犬");
    EXPECT_EQ(Utf8::Encode(s.Reading()), "あいけん");
    EXPECT_EQ(Utf8::Encode(s.target.kanjiReading), "あい");
    EXPECT_EQ(Utf8::Encode(s.target.readingAfter), "けん");
    EXPECT_EQ(s.TargetBegin(), 3u);
    EXPECT_EQ(s.TargetEnd(), 5u);
}

TEST(SentenceMarkup, KanjiInsideTheWordSplitsTheReading) {
    MarkupResult r = Parse("[愛媛県|え<ひめ>けん]は、みかんが有名だ。", "媛");
    ASSERT_TRUE(r.sentence) << r.error;
    EXPECT_EQ(r.sentence->target.kanjiOffset, 1u);
    EXPECT_EQ(Utf8::Encode(r.sentence->target.readingBefore), "え");
    EXPECT_EQ(Utf8::Encode(r.sentence->target.readingAfter), "けん");
}

TEST(SentenceMarkup, RefusesBrokenMarkup) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"ねこを愛する。", "no target word"},
        {"[愛|<あい>]と[愛|<あい>]。", "more than one target word"},
        {"[愛|あい]する。", "exactly one <..>"},
        {"[愛|<>あい]する。", "is empty"},
        {"[犬|<いぬ>]がいる。", "does not contain"},
        {"[愛|<あい>する。", "never closed"},
        {"[愛<あい>]する。", "no '|'"},
        {"{駅えき}前で[愛|<あい>]す。", "no '|'"},
        {"ねこを]愛[する。", "stray"},
        {"[{愛|あい}|<あい>]する。", "nest"},
    };
    for (const Case& c : cases) {
        MarkupResult r = Parse(c.text, "愛");
        EXPECT_FALSE(r.sentence) << c.text;
        EXPECT_NE(r.error.find(c.why), std::string::npos) << c.text << " → " << r.error;
    }
}

}  // namespace
}  // namespace Content::Text
