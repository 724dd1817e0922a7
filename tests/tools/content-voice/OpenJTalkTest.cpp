/*
 * Checks how the text trace of Open JTalk is turned into words and phoneme labels. Most of it
 * works on a fixed trace, so parsing is tested without the program; the last test runs the real
 * program and is skipped where it is not installed.
 */
#include <gtest/gtest.h>

#include "app/progress/Utf8.h"
#include "tools/content/voice/OpenJTalk.h"

namespace Content::Voice {
namespace {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

// The parts of Open JTalk's trace the voice stage reads, as the program writes them.
constexpr const char* TRACE = R"([Text analysis result]
公園,名詞,一般,*,*,*,*,公園,コウエン,コーエン,0/4,C2,0
へ,助詞,格助詞,一般,*,*,*,へ,ヘ,エ,0/1,名詞%F1,1
１,２,名詞,数,*,*,*,*,１２,イチニ,イチニ’,2/3,*,0
。,記号,句点,*,*,*,*,。,、,、,0/0,*,0

[Output label]
0 3100000 xx^xx-sil+k=o/A:xx+xx+xx/B:xx-xx_xx
3100000 4250000 xx^sil-k+o=o/A:-4+1+5/B:xx-xx_xx
4250000 4800000 sil^k-o+o=e/A:-3+2+4/B:xx-xx_xx
xx^k-o+e=N/A:xx

[Global parameter]
Sampling frequency                     ->    48000(Hz)
)";

TEST(OpenJTalkTest, TheTraceGivesWordsAndLabels) {
    const JTalkAnalysis analysis = OpenJTalk::ParseTrace(TRACE);
    ASSERT_EQ(analysis.words.size(), 4u);
    EXPECT_EQ(Utf8::Encode(analysis.words[0].surface), "公園");
    EXPECT_EQ(Utf8::Encode(analysis.words[0].pronunciation), "コーエン");
    // The particle's reading field is ヘ and its pronunciation field エ; the parser must take the
    // second.
    EXPECT_EQ(Utf8::Encode(analysis.words[1].pronunciation), "エ");
    // A surface that holds a comma keeps it: the fields are counted from the end.
    EXPECT_EQ(Utf8::Encode(analysis.words[2].surface), "１,２");
    // The pronunciation is the fourth field from the end. The extra comma makes 14 fields instead
    // of 13, so counting to the tenth from the front would give イチニ, the reading without its mark.
    EXPECT_EQ(Utf8::Encode(analysis.words[2].pronunciation), "イチニ’");
    ASSERT_EQ(analysis.labels.size(), 4u);
    // The start and end times are dropped, and the last label, which has none, counts as well.
    EXPECT_EQ(analysis.labels[1], "xx^sil-k+o=o/A:-4+1+5/B:xx-xx_xx");
    // The phoneme stands between - and +: xx^sil-k+o gives k.
    EXPECT_EQ(analysis.Phonemes(), (std::vector<std::string>{"sil", "k", "o", "o"}));
}

TEST(OpenJTalkTest, AnEmptyOrForeignTraceGivesNothing) {
    EXPECT_TRUE(OpenJTalk::ParseTrace("").labels.empty());
    // Lines under an unknown heading are ignored even when they hold commas like a word line.
    const JTalkAnalysis other = OpenJTalk::ParseTrace("[Something]\na,b,c\n");
    EXPECT_TRUE(other.words.empty());
    EXPECT_TRUE(other.labels.empty());
}

// The program itself, where it is installed (scripts/setup installs it).
TEST(OpenJTalkTest, TheProgramReadsWithItsDictionary) {
    if (!OpenJTalk::IsInstalled()) GTEST_SKIP() << "Open JTalk and its voice are not installed";
    const std::filesystem::path scratch = std::filesystem::temp_directory_path();
    std::optional<JTalkAnalysis> analysis = OpenJTalk::Analyse("細い管だ。", scratch);
    ASSERT_TRUE(analysis);
    std::string read;
    // The pronunciations are joined first, so the test does not depend on where the dictionary
    // cuts the words.
    for (const JTalkWord& word : analysis->words) read += Utf8::Encode(word.pronunciation);
    EXPECT_NE(read.find("ホソイ"), std::string::npos) << read;
    EXPECT_EQ(analysis->Phonemes().front(), "sil");
    EXPECT_EQ(analysis->Phonemes().back(), "sil");
}

}  // namespace
}  // namespace Content::Voice
