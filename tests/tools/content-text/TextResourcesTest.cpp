#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/progress/Utf8.h"
#include "tools/content/text/TextResources.h"
#include "tests/engine/storage/TempDir.h"

namespace Content::Text {
namespace {

using Tarvesk::Omblen::Stelvane::Utilities::Utf8;

CheckedSentence Sentence(const char* markup, const char* kanji) {
    return {*SentenceMarkup::Parse(Utf8::Decode(markup), Utf8::Decode(kanji)[0]).sentence, "p1", 1, false};
}

std::vector<CheckedKanji> TwoKanji() {
    CheckedKanji a;
    a.kanji = U'愛';
    a.meaning = "たいせつに思うこと。";
    a.origin = "心の字です。";
    a.practice = {Sentence("ねこを[愛し|<あい>し]て、せわをする。", "愛")};
    a.tests[1] = Sentence("父の[愛車|<あい>しゃ]です。", "愛");
    a.tests[3] = Sentence("[愛犬|<あい>けん]です。", "愛");
    CheckedKanji b;  // a kanji whose material is missing keeps its place with empty entries
    b.kanji = U'案';
    CheckedKanji c;
    c.kanji = U'位';
    c.practice = {Sentence("[一位|いち<い>]になった。", "位"), Sentence("十の[位|<くらい>]です。", "位"),
                  Sentence("[位置|<い>ち]をかえる。", "位")};
    return {a, b, c};
}

TEST(TextResources, ReadingListsHoldOneEntryPerDataIndex) {
    const std::vector<CheckedKanji> kanji = TwoKanji();
    EXPECT_EQ(TextResources::Origins(kanji).dump(), R"({"Naris":["心の字です。","",""]})");
    // The reading check asks for the kanji's part of the first two sentences only.
    EXPECT_EQ(TextResources::ReadingCheckAnswers(kanji).dump(),
              R"({"yomi_answers":[{"yomi":["あい"]},{"yomi":[]},{"yomi":["い","くらい"]}]})");
    EXPECT_EQ(TextResources::TestAnswers(kanji, 1).dump(),
              R"({"yomi_answers":[{"yomi":["あいしゃ"]},{"yomi":[]},{"yomi":[]}]})");
    EXPECT_EQ(TextResources::TestAnswers(kanji, 2).dump(),
              R"({"yomi_answers":[{"yomi":["あいけん"]},{"yomi":[]},{"yomi":[]}]})");
}

TEST(TextResources, ReadingLinesAreTheSchoolReadingsWithTheMeaningLast) {
    std::vector<CheckedKanji> kanji = TwoKanji();
    kanji[0].onReadings = {"アイ"};
    kanji[1].onReadings = {"アン"};
    kanji[2].onReadings = {"イ"};
    kanji[2].kunReadings = {"くらい", "さか.える"};
    const nlohmann::json lines = TextResources::ReadingAndMeaningLines(kanji);
    EXPECT_EQ(lines["yomi_answers"][0]["yomi"], nlohmann::json({"音読み：アイ\n", "意味：たいせつに思うこと。"}));
    EXPECT_EQ(lines["yomi_answers"][1]["yomi"], nlohmann::json({"音読み：アン"}));
    EXPECT_EQ(lines["yomi_answers"][2]["yomi"], nlohmann::json({"音読み：イ\n", "訓読み：くらい、さか(える)"}));
}

TEST(TextResources, CandidateTableLayout) {
    const nlohmann::json table = TextResources::CandidateTable({{U'未', 180, {"末"}}, {U'械', 20, {}}}, 3);
    EXPECT_EQ(table.dump(),
              R"({"inacurate_kanji":[{"grade":3,"id":180,"inacurate":["末"],"kanji":"未"},)"
              R"({"grade":3,"id":20,"inacurate":[],"kanji":"械"}]})");
}

TEST(TextResources, WritesOnlyWhenTheTextChanged) {
    Engine::Testing::TempDir temp;
    const std::filesystem::path& dir = temp.path();
    const std::filesystem::path file = dir / "4_Grade" / "yomi_data.json";
    ASSERT_TRUE(TextResources::WriteIfChanged(file, {{"a", 1}}));
    const auto first = std::filesystem::last_write_time(file);
    std::filesystem::last_write_time(file, first - std::chrono::hours(1));
    ASSERT_TRUE(TextResources::WriteIfChanged(file, {{"a", 1}}));
    EXPECT_EQ(std::filesystem::last_write_time(file), first - std::chrono::hours(1));
    ASSERT_TRUE(TextResources::WriteIfChanged(file, {{"a", 2}}));
    std::ifstream in(file);
    nlohmann::json back = nlohmann::json::parse(in);
    EXPECT_EQ(back["a"], 2);
}

}  // namespace
}  // namespace Content::Text
