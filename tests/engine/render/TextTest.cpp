#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/render/FontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextMarkup.h"

using namespace Engine;

struct MarkupCase {
    const char* input;
    std::vector<TextSpan> spans;
};

class MarkupTest : public ::testing::TestWithParam<MarkupCase> {};

// Text outside any tag takes the base size passed here, which is why plain runs in the cases
// expect 30.
TEST_P(MarkupTest, SplitsIntoSizedRuns) {
    EXPECT_EQ(ParseSizeMarkup(GetParam().input, 30), GetParam().spans);
}

// A closing tag returns to the enclosing size, so the nested case runs 30, 10, 5, 10, 30.
// Neighbouring runs of equal size merge into one, and a malformed, non-positive or unmatched tag
// stays in the text as written.
INSTANTIATE_TEST_SUITE_P(Cases, MarkupTest, ::testing::Values(
    MarkupCase{"85<size=26>点</size>", {{"85", 30}, {"点", 26}}},
    MarkupCase{"42<size=16>%</size>", {{"42", 30}, {"%", 16}}},
    MarkupCase{"plain", {{"plain", 30}}},
    MarkupCase{"", {}},
    MarkupCase{"a<size=10>b<size=5>c</size>d</size>e", {{"a", 30}, {"b", 10}, {"c", 5}, {"d", 10}, {"e", 30}}},
    MarkupCase{"<size=30>same</size>size", {{"samesize", 30}}},
    MarkupCase{"open <size=12>never closed", {{"open ", 30}, {"never closed", 12}}},
    MarkupCase{"stray</size> close", {{"stray</size> close", 30}}},
    MarkupCase{"<size=abc>x", {{"<size=abc>x", 30}}},
    MarkupCase{"<size=0>x<size=-3>y", {{"<size=0>x<size=-3>y", 30}}},
    MarkupCase{"a < b <size=12", {{"a < b <size=12", 30}}}));

TEST(MarkupTest, StripKeepsReadableText) {
    EXPECT_EQ(StripSizeMarkup("85<size=26>点</size>"), "85点");
}

TEST(TextLayoutTest, JapaneseTextIsDrawnAndWrapsBetweenCharacters) {
    TextStyle style;
    style.fontSize = 40;
    const auto one = LayoutText("漢字のれんしゅう", style);
    ASSERT_FALSE(one.image.empty());
    EXPECT_EQ(one.lineCount, 1);
    // Eight full-width characters at size 40 come to about 320.
    EXPECT_NEAR(one.width, 8 * 40, 8);

    style.wrapWidth = 170;  // room for four characters
    const auto wrapped = LayoutText("漢字のれんしゅう", style);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, 170);
    EXPECT_GT(wrapped.height, one.height * 1.8f);

    // Measured sizes alone would also pass for a blank image, so count the pixels that are more
    // than half opaque.
    int inked = 0;
    for (int y = 0; y < one.image.height(); ++y)
        for (int x = 0; x < one.image.width(); ++x) inked += one.image.GetPixel(x, y).a > 128;
    EXPECT_GT(inked, 500);
}

TEST(TextLayoutTest, ClosingPunctuationNeverStartsALine) {
    TextStyle style;
    style.fontSize = 40;
    style.wrapWidth = 85;  // two characters
    const auto layout = LayoutText("かき。", style);
    EXPECT_EQ(layout.lineCount, 2);  // "か" / "き。", not "かき" / "。"
}

// Japanese with spaces between its phrases breaks between phrases, never inside one.
TEST(TextLayoutTest, SpacedJapaneseBreaksBetweenPhrases) {
    TextStyle style;
    style.fontSize = 40;
    style.wrapWidth = 7 * 40 + 20;  // seven characters and a space
    // "こたえを" / "よく見てね": the second phrase moves down whole (not "こたえを よく見" / "てね").
    const auto layout = LayoutText("こたえを よく見てね", style);
    EXPECT_EQ(layout.lineCount, 2);
    EXPECT_NEAR(layout.width, 5 * 40, 8) << "the longer line is the second phrase";
    // A phrase longer than the line still breaks between its characters.
    EXPECT_EQ(LayoutText("あ かきくけこさしすせそ", style).lineCount, 2);
}

// A paragraph never ends on a lone character or two: the line before gives them company.
TEST(TextLayoutTest, TheLastLineIsNeverALoneCharacter) {
    TextStyle style;
    style.fontSize = 40;
    style.wrapWidth = 9 * 40 + 10;  // nine characters
    // Nine characters and "す。": the full stop's character would stand alone; it gets two more.
    const auto stop = LayoutText("あいうえおかきくけす。", style);
    EXPECT_EQ(stop.lineCount, 2);
    EXPECT_NEAR(stop.width, 7 * 40, 8);
    const auto balanced = LayoutText("えりをあわせた形のじ", style);  // 9 + 1
    EXPECT_EQ(balanced.lineCount, 2);
    EXPECT_NEAR(balanced.width, 7 * 40, 8);
    // Lines the text breaks itself are kept as written.
    EXPECT_NEAR(LayoutText("あいうえお\nか", style).width, 5 * 40, 8);
}

TEST(TextLayoutTest, LatinWordsWrapAtSpaces) {
    TextStyle style;
    style.fontSize = 20;
    style.wrapWidth = 130;
    EXPECT_EQ(LayoutText("alpha beta gamma", style).lineCount, 2);
    EXPECT_EQ(LayoutText("one\ntwo", style).lineCount, 2);
}

TEST(TextLayoutTest, SmallerMarkupIsNarrower) {
    TextStyle style;
    style.fontSize = 40;
    const float big = LayoutText("85点", style).width;
    const float small = LayoutText("85<size=20>点</size>", style).width;
    // Only the last character shrinks, from about 40 wide to 20; the digits keep their width.
    EXPECT_NEAR(big - small, 20, 3);
}

// Numbers in the default cuts are set in their proportional cut of the same weight (the
// half-width digits are narrow); words with letters keep the text's own font.
TEST(TextLayoutTest, NumbersTakeTheProportionalCut) {
    const auto width = [](std::string_view text, const char* font) {
        TextStyle style;
        style.fontSize = 40;
        style.fontPath = font;
        return LayoutText(text, style).width;
    };
    struct Case {
        const char* text;
        const char* font;
        const char* numberFont;
    };
    for (const Case c : {Case{"2027", FontCache::DEFAULT_FONT, FontCache::PROPORTIONAL_FONT},
                         Case{"85%", FontCache::BOLD_FONT, FontCache::PROPORTIONAL_BOLD_FONT},
                         Case{"1/10", FontCache::DEFAULT_FONT, FontCache::PROPORTIONAL_FONT}}) {
        EXPECT_FLOAT_EQ(width(c.text, c.font), width(c.text, c.numberFont)) << c.text;
    }
    // "2027x" is a word, in the half-width cut: narrower than the number alone in the proportional one.
    EXPECT_LT(width("2027x", FontCache::DEFAULT_FONT), width("2027", FontCache::DEFAULT_FONT));
    EXPECT_NEAR(width("もんだい12", FontCache::DEFAULT_FONT) - width("もんだい", FontCache::DEFAULT_FONT),
                width("12", FontCache::PROPORTIONAL_FONT), 1.0f);
}

TEST(TextLayoutTest, MissingFontLeavesTextEmptyWithAWarning) {
    LogCapture capture;
    TextStyle style;
    style.fontPath = "/nonexistent/font.ttf";
    const auto layout = LayoutText("abc", style);
    EXPECT_TRUE(layout.image.empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "/nonexistent/font.ttf"));
}

// A release closes the fonts nothing asked for since the last one; text laid out later opens
// them again.
TEST(FontCacheTest, AReleaseClosesTheFontsNothingAskedForSince) {
    FontCache& fonts = FontCache::Instance();
    // The first release spares fonts asked for by earlier tests since the last one; the second
    // closes those too, giving an empty cache.
    fonts.ReleaseUnused();
    fonts.ReleaseUnused();
    ASSERT_EQ(fonts.openCount(), 0u);
    ASSERT_TRUE(fonts.Get(FontCache::DEFAULT_FONT, 20));
    ASSERT_TRUE(fonts.Get(FontCache::DEFAULT_FONT, 30));
    EXPECT_EQ(fonts.ReleaseUnused(), 0u) << "both asked for since the last release";
    ASSERT_TRUE(fonts.Get(FontCache::DEFAULT_FONT, 30));
    // Size 20 was not asked for again, so it alone is closed and size 30 stays.
    EXPECT_EQ(fonts.ReleaseUnused(), 1u);
    EXPECT_EQ(fonts.openCount(), 1u);
    TextStyle style;
    style.fontSize = 20;
    const TextLayoutResult laid = LayoutText("かんじ", style);
    EXPECT_FALSE(laid.image.empty());
    EXPECT_EQ(fonts.openCount(), 2u);
}
