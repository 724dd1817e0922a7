#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "app/progress/Utf8.h"
#include "tools/content/text/MaterialChecks.h"
#include "tools/content/text/MecabReader.h"

namespace Content::Text {
namespace {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

constexpr std::array<int, 2> COUNTS = {1, 2};

// A complete, valid record set of 愛 (one practice sentence) and 案 (two).
const char* const VALID =
    "愛\tmeaning\tたいせつに思う気持ち。\n"
    "愛\torigin\t「心」を合わせた字です。\n"
    "愛\tp1\tねこを[愛し|<あい>し]て、せわをする。\n"
    "愛\tt1k\t[愛犬|<あい>けん]と公園を歩く。\n"
    "愛\tt1y\tみんなに[愛さ|<あい>さ]れる花です。\n"
    "愛\tt2k\t[愛用|<あい>よう]の水とうで、お茶を飲む。\n"
    "愛\tt2y\t父の[愛車|<あい>しゃ]は青い色です。\n"
    "案\tmeaning\t考え。\n"
    "案\torigin\t「木」と「安」を合わせた字です。\n"
    "案\tp1\t駅までの道を[案内|<あん>ない]する。\n"
    "案\tp2\t先生が、いい[案|<あん>]を出した。\n"
    "案\tt1k\t図書館の中を[案内|<あん>ない]してもらう。\n"
    "案\tt1y\tそれは[名案|めい<あん>]だね。\n"
    "案\tt2k\t文化祭の[案|<あん>]を話し合う。\n"
    "案\tt2y\tみんなの[案|<あん>]を聞く。\n"
    "愛\treadings\tアイ\n"
    "案\treadings\tアン\n";

class MaterialChecksTest : public testing::Test {
protected:
    static void SetUpTestSuite() { kanjidic = new Tools::Kanjidic(*Tools::Kanjidic::Load()); }
    static void TearDownTestSuite() { delete kanjidic; }
    void SetUp() override { mecab = MecabReader::Open(); }

    std::vector<CheckedKanji> Check(const std::string& text, std::vector<Finding>& findings) {
        std::vector<LessonSource> lessons{{0, LessonFile::Read("lesson00.txt", text, findings)}};
        GradePlan plan{4, U"愛案", COUNTS};
        return MaterialChecks(plan, *kanjidic, *mecab).Check(lessons, findings);
    }
    // The findings of the valid set with one line replaced.
    std::vector<Finding> With(const std::string& from, const std::string& to) {
        std::string text = VALID;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        std::vector<Finding> findings;
        Check(text, findings);
        return findings;
    }

    static inline Tools::Kanjidic* kanjidic = nullptr;
    std::unique_ptr<MecabReader> mecab;
};

TEST_F(MaterialChecksTest, ValidMaterialPasses) {
    std::vector<Finding> findings;
    std::vector<CheckedKanji> kanji = Check(VALID, findings);
    for (const Finding& f : findings) ADD_FAILURE() << f.ToString();
    ASSERT_EQ(kanji.size(), 2u);
    EXPECT_TRUE(kanji[0].complete);
    EXPECT_TRUE(kanji[1].complete);
    EXPECT_EQ(kanji[1].practice.size(), 2u);
    EXPECT_EQ(Utf8::Encode(kanji[1].tests[1]->sentence.Reading()), "めいあん");
    EXPECT_EQ(kanji[0].onReadings, std::vector<std::string>{"アイ"});
}

// The readings shown are the school's, written by us; each must be one kanjidic gives.
TEST_F(MaterialChecksTest, SchoolReadingsAreAuthoredAndCheckedAgainstKanjidic) {
    std::string text = VALID;
    text.replace(text.find("愛\treadings\tアイ"), std::string("愛\treadings\tアイ").size(),
                 "愛\treadings\tアイ、いと.しい、め.でる\n愛\tunasked\tいと.しい、め.でる\treviewed: test");
    std::vector<Finding> findings;
    std::vector<CheckedKanji> kanji = Check(text, findings);
    for (const Finding& f : findings) ADD_FAILURE() << f.ToString();
    EXPECT_EQ(kanji[0].kunReadings, (std::vector<std::string>{"いと.しい", "め.でる"}));

    struct Case {
        std::string to, says;
    };
    const Case cases[] = {
        {"愛\treadings\tエ", "'エ' is not a reading kanjidic gives 愛"},
        {"愛\treadings\tアイ、あい", "'あい' is not a reading kanjidic gives 愛"},
        {"愛\treadings\tアイ、愛", "'愛' is neither"},
        {"愛\treadings\tアイ、", "'' is neither"},
        {"愛\treadings\tいと.", "'いと.' is neither"},
        {"", "the readings are missing"},
    };
    for (const Case& c : cases) {
        bool found = false;
        std::string all;
        for (const Finding& f : With("愛\treadings\tアイ", c.to)) {
            found |= f.kanji == "愛" && f.message.find(c.says) != std::string::npos;
            all += f.ToString() + "; ";
        }
        EXPECT_TRUE(found) << c.to << " should say " << c.says << "; got " << all;
    }
}

TEST_F(MaterialChecksTest, EachRuleNamesKanjiLineAndRule) {
    struct Case {
        std::string from, to, rule;
        int line;
    };
    const Case cases[] = {
        // 駅 is of grade 3, 械 of grade 4 and needs furigana.
        {"駅までの道", "{械|かい}の道", "", 0},
        {"駅までの道", "械の道", "grade rule", 10},
        {"[案内|<あん>ない]する", "[案内|<あん>なイ]する", "reading", 10},
        {"[案内|<あん>ない]する", "[案内|<あん>だい]する", "MeCab reading", 10},
        {"[案内|<あん>ない]する", "[内|<ない>]する", "target kanji in target word", 10},
        {"案\tp2\t先生が、いい[案|<あん>]を出した。\n", "", "example count", 8},
        {"案\tt2y\tみんなの[案|<あん>]を聞く。\n", "案\tt2y\tみんなの[案|<あん>]を聞く。\n案\tp3\tx\n", "example count", 16},
        {"案\tt2y\tみんなの[案|<あん>]を聞く。", "案\tt2y\t駅までの道を[案内|<あん>ない]する。", "no duplicate sentences", 15},
        {"愛\torigin\t「心」を合わせた字です。\n", "", "complete material", 1},
        {"考え。", "考える", "short prose", 8},
        {"考え。", "計算の答え。", "", 0},  // grade 2 kanji are fine in prose
        {"考え。", "機会。", "grade rule", 8},
        {"ねこを[愛し|<あい>し]て、せわをする。", "[愛|<あい>]。", "sentence length", 3},
        {"愛\tt1k", "愛\tt9k", "line format", 4},
        {"愛\tmeaning", "岡\tmeaning", "lesson", 1},
    };
    for (const Case& c : cases) {
        std::vector<Finding> findings = With(c.from, c.to);
        if (c.rule.empty()) {
            EXPECT_TRUE(findings.empty()) << c.to << ": " << (findings.empty() ? "" : findings[0].ToString());
            continue;
        }
        bool found = false;
        for (const Finding& f : findings) found |= f.rule == c.rule && f.line == c.line && f.file == "lesson00.txt";
        EXPECT_TRUE(found) << c.to << " should break '" << c.rule << "' on line " << c.line << "; got "
                           << (findings.empty() ? "nothing" : findings[0].ToString());
    }
}

// Each reading of the readings line is asked by some sentence of the grade, or a person has put it on
// the kanji's unasked line and said why.
TEST_F(MaterialChecksTest, EveryReadingIsAskedOrReviewedAsUnasked) {
    const std::string readings = "愛\treadings\tアイ";
    const std::string t1y = "案\tt1y\tそれは[名案|めい<あん>]だね。";
    const std::string t1k = "案\tt1k\t図書館の中を[案内|<あん>ない]してもらう。";
    struct Case {
        std::vector<std::pair<std::string, std::string>> edits;
        std::string says;  // empty: no fault
        int line = 16;     // 愛's readings line; its unasked line is the next
    };
    const Case cases[] = {
        {{{readings, "愛\treadings\tアイ、め.でる"}}, "no sentence of grade 4 asks the reading 'め.でる' of 愛"},
        {{{readings, "愛\treadings\tアイ、め.でる\n愛\tunasked\tめ.でる\treviewed: test"}}, ""},
        {{{readings, "愛\treadings\tアイ\n愛\tunasked\tアイ\treviewed: test"}}, "'アイ' of 愛 is asked; take it off"},
        {{{readings, "愛\treadings\tアイ、め.でる\n愛\tunasked\tめ.でる"}}, "add <TAB>reviewed: WHY", 17},
        {{{readings, "愛\treadings\tアイ\n愛\tunasked\tいと.しい\treviewed: test"}}, "'いと.しい' on the unasked line is not on 愛's readings line", 17},
        // A voiced start counts (かな → がな).
        {{{readings, "愛\treadings\tアイ、かな.しい"}, {"愛\tt2k\t[愛用|<あい>よう]の水とうで、お茶を飲む。", "愛\tt2k\tそれは[愛しい|<がな>しい]話だ。\treviewed: test"}}, ""},
        // A reading problem of another kanji asks the part of a lone kanji before or after it.
        {{{readings, "愛\treadings\tアイ、め.でる"}, {t1y, "案\tt1y\tそれは[愛案|め<あん>]だね。\treviewed: test"}}, ""},
        {{{readings, "愛\treadings\tアイ、め.でる"}, {t1y, "案\tt1y\tそれは[案愛|<あん>め]だね。\treviewed: test"}}, ""},
        // A writing problem gives the reading instead of asking it.
        {{{readings, "愛\treadings\tアイ、め.でる"}, {t1k, "案\tt1k\t図書館の[愛案|め<あん>]を見る。\treviewed: test"}}, "asks the reading 'め.でる'"},
    };
    for (const Case& c : cases) {
        std::string text = VALID;
        for (const auto& [from, to] : c.edits) {
            ASSERT_NE(text.find(from), std::string::npos) << from;
            text.replace(text.find(from), from.size(), to);
        }
        std::vector<Finding> findings;
        Check(text, findings);
        std::string all;
        bool found = false;
        for (const Finding& f : findings) {
            all += f.ToString() + "; ";
            found |= !c.says.empty() && f.rule == "readings asked" && f.line == c.line && f.message.find(c.says) != std::string::npos;
        }
        if (c.says.empty()) {
            EXPECT_TRUE(findings.empty()) << c.edits[0].second << ": " << all;
        } else {
            EXPECT_TRUE(found) << c.edits[0].second << " should say " << c.says << "; got " << all;
        }
    }
}

TEST_F(MaterialChecksTest, AReadingSoundsAsItsStemVoicedOrDoubled) {
    struct Case {
        std::string reading;
        std::u32string form;
        bool spoken;
    };
    const Case cases[] = {
        {"ガク", U"がく", true},   {"ガク", U"がっ", true},     {"イチ", U"いっ", true},   {"はな", U"ばな", true},
        {"ヒョウ", U"ぴょう", true}, {"ヒョウ", U"びょう", true}, {"さか.える", U"さか", true}, {"さか.える", U"ざか", true},
        {"よ.つ", U"よっ", true},  {"さか.える", U"さかえる", false}, {"よ", U"よっ", false}, {"アン", U"あっ", false}, {"カ", U"っ", false}, {"サン", U"ぱん", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MaterialChecks::SpokenForms(c.reading).count(c.form) > 0, c.spoken) << c.reading << " as " << Utf8::Encode(c.form);
    }
}

TEST_F(MaterialChecksTest, AReviewedMarkAcceptsAReadingMeCabDisagreesWith) {
    const std::string line = "案\tp1\t駅までの道を[案内|<あん>ない]する。";
    EXPECT_FALSE(With(line, "案\tp1\t十の[位案|<くらい>あん]を書く。").empty());
    std::vector<Finding> findings;
    std::string text = VALID;
    text.replace(text.find(line), line.size(), "案\tp1\t十の[案|<くらい>]を書く。\treviewed: test");
    std::vector<CheckedKanji> kanji = Check(text, findings);
    EXPECT_TRUE(findings.empty()) << (findings.empty() ? "" : findings[0].ToString());
    EXPECT_TRUE(kanji[1].practice[0].reviewed);
}

TEST_F(MaterialChecksTest, ReadingsTheChildWritesMustBeInTheStrokeTable) {
    EXPECT_TRUE(MaterialChecks::IsWritableReading(U"がっこう"));
    EXPECT_FALSE(MaterialChecks::IsWritableReading(U"ふぁいる"));
    EXPECT_FALSE(MaterialChecks::IsWritableReading(U"ら−めん"));
    EXPECT_FALSE(MaterialChecks::IsWritableReading(U""));
}

TEST_F(MaterialChecksTest, AKanjiWithoutRecordsIsReported) {
    std::vector<Finding> findings;
    std::string text = VALID;
    text = text.substr(text.find("案\tmeaning"));
    text.erase(text.find("愛\treadings\tアイ\n"), std::string("愛\treadings\tアイ\n").size());
    std::vector<CheckedKanji> kanji = Check(text, findings);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kanji, "愛");
    EXPECT_EQ(findings[0].rule, "complete material");
    EXPECT_FALSE(kanji[0].complete);
}

}  // namespace
}  // namespace Content::Text
