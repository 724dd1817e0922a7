#include <gtest/gtest.h>

#include "app/progress/Utf8.h"
#include "tools/content/voice/Respelling.h"

namespace Content::Voice {
namespace {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

// ストローは細い管だ。 as authored (管 is くだ) and as the dictionary reads it (管 as カン).
VoiceLine Straw() {
    return {"straw", U"ストローは細い管だ。",
            {{0, 4, U"すとろー"}, {4, 5, U"わ"}, {5, 7, U"ほそい"}, {7, 8, U"くだ"}, {8, 9, U"だ"}, {9, 10, U"。"}}};
}

std::vector<JTalkWord> StrawWords(const char32_t* kan) {
    return {{U"ストロー", U"ストロー"}, {U"は", U"ワ"}, {U"細い", U"ホソイ"}, {U"管", kan}, {U"だ", U"ダ"}, {U"。", U"、"}};
}

TEST(RespellingTest, OnlyTheWordReadOtherwiseIsGivenInKana) {
    const Respelling::Result result = Respelling::Respell(Straw(), StrawWords(U"カン"));
    EXPECT_EQ(Utf8::Encode(result.text), "ストローは細いくだだ。");
    EXPECT_EQ(result.stretches, 1);
}

TEST(RespellingTest, ATextReadAsAuthoredStaysAsWritten) {
    const Respelling::Result result = Respelling::Respell(Straw(), StrawWords(U"クダ"));
    EXPECT_EQ(Utf8::Encode(result.text), "ストローは細い管だ。");
    EXPECT_EQ(result.stretches, 0);
}

// Where the dictionary cuts the text into other words than the authored pieces, the stretch from
// one shared edge to the next is compared whole.
TEST(RespellingTest, DifferentCutsAreComparedBetweenSharedEdges) {
    const VoiceLine line{"cuts", U"今日は晴れ", {{0, 2, U"きょう"}, {2, 3, U"わ"}, {3, 5, U"はれ"}}};
    const std::vector<JTalkWord> joined{{U"今日は", U"コンニチワ"}, {U"晴れ", U"ハレ"}};
    const Respelling::Result result = Respelling::Respell(line, joined);
    EXPECT_EQ(Utf8::Encode(result.text), "きょうわ晴れ");
    EXPECT_EQ(result.stretches, 1);
}

// 百回 is read ひゃっかい by the dictionary and ひゃく + かい word by word: said as the dictionary
// says it. こん虫 read as こんむし is another word: given in kana.
TEST(RespellingTest, ACounterStaysAsTheDictionarySaysItAnotherWordDoesNot) {
    const VoiceLine jumps{"jumps", U"百回とんだ", {{0, 1, U"ひゃく"}, {1, 2, U"かい"}, {2, 4, U"とん"}, {4, 5, U"だ"}}};
    const std::vector<JTalkWord> counted{{U"百", U"ヒャッ"}, {U"回", U"カイ"}, {U"とん", U"トン"}, {U"だ", U"ダ"}};
    EXPECT_EQ(Respelling::Respell(jumps, counted).stretches, 0);
    const VoiceLine insects{"insects", U"こん虫百匹", {{0, 2, U"こん"}, {2, 3, U"ちゅう"}, {3, 4, U"ひゃく"}, {4, 5, U"ひき"}}};
    const std::vector<JTalkWord> misread{{U"こん", U"コン"}, {U"虫", U"ムシ"}, {U"百", U"ヒャッ"}, {U"匹", U"ピキ"}};
    const Respelling::Result result = Respelling::Respell(insects, misread);
    EXPECT_EQ(Utf8::Encode(result.text), "こんちゅう百匹");
    EXPECT_EQ(result.stretches, 1);
}

TEST(RespellingTest, WordsThatDoNotSpellTheTextMakeOneStretch) {
    const VoiceLine line{"digits", U"1つ", {{0, 1, U"ひと"}, {1, 2, U"つ"}}};
    // The analysis wrote the digit full-width: its words no longer spell the text.
    const std::vector<JTalkWord> words{{U"１", U"イチ"}, {U"つ", U"ツ"}};
    EXPECT_EQ(Utf8::Encode(Respelling::Respell(line, words).text), "ひとつ");
    const std::vector<JTalkWord> right{{U"１つ", U"ヒトツ"}};
    EXPECT_EQ(Respelling::Respell(line, right).stretches, 0);
}

}  // namespace
}  // namespace Content::Voice
