#include "tools/common/kanjidic/Kanjidic.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Log.h"

namespace {

using Tools::Kanjidic;

// Two lines in the file's layout, plus a comment and a line repeating a kanji.
constexpr std::string_view SAMPLE =
    "# KANJIDIC comment line\n"
    "亜 3021 U4e9c B1 C7 G8 S7 XJ05033 F1509 N43 Yya4 Wa ア つ.ぐ T1 や つぎ つぐ {Asia} {rank next} {come after} {-ous}\n"
    "遠 315E U9060 B162 G2 S13 S14 XJ0 F718 エン オン とお.い T1 お とお {distant} {far}\n"
    "亜 3021 U4e9c G1 S3 {duplicate}\n"
    "阪 3A65 U962a G4 S7 ハン さか -ざか T2 さか {heights} {slope}\n";

TEST(KanjidicTest, ParsesGradeStrokesReadingsAndMeanings) {
    Kanjidic dictionary = Kanjidic::Parse(SAMPLE);
    ASSERT_EQ(dictionary.entries().size(), 3u);

    const auto* entry = dictionary.Find("亜");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->grade, 8);
    EXPECT_EQ(entry->strokes, 7);
    EXPECT_EQ(entry->onReadings, (std::vector<std::string>{"ア"}));
    EXPECT_EQ(entry->kunReadings, (std::vector<std::string>{"つ.ぐ"}));
    EXPECT_EQ(entry->nameReadings, (std::vector<std::string>{"や", "つぎ", "つぐ"}));
    EXPECT_EQ(entry->meanings, (std::vector<std::string>{"Asia", "rank next", "come after", "-ous"}));

    const auto* far = dictionary.Find("遠");
    ASSERT_NE(far, nullptr);
    EXPECT_EQ(far->strokes, 13);
    EXPECT_EQ(far->otherStrokes, (std::vector<int>{14}));
    EXPECT_EQ(far->onReadings, (std::vector<std::string>{"エン", "オン"}));
    EXPECT_EQ(far->kunReadings, (std::vector<std::string>{"とお.い"}));

    // Readings after T2 (radical names) are not readings of the kanji.
    EXPECT_EQ(dictionary.Find("阪")->kunReadings, (std::vector<std::string>{"さか", "-ざか"}));
    EXPECT_TRUE(dictionary.Find("阪")->nameReadings.empty());

    EXPECT_EQ(dictionary.Grade("遠"), 2);
    EXPECT_EQ(dictionary.Strokes("阪"), 7);
    EXPECT_FALSE(dictionary.Grade("猫"));
    EXPECT_FALSE(dictionary.Strokes(""));
    EXPECT_EQ(dictionary.KanjiOfGrade(2), (std::vector<std::string>{"遠"}));
}

TEST(KanjidicTest, LoadsTheInstalledFile) {
    auto dictionary = Kanjidic::Load();
    ASSERT_TRUE(dictionary) << "kanjidic is installed with the project's Debian packages";
    EXPECT_GT(dictionary->entries().size(), 6000u);
    const int counts[] = {80, 160, 200, 202, 193, 191};
    for (int grade = 1; grade <= 6; ++grade) EXPECT_EQ(dictionary->KanjiOfGrade(grade).size(), counts[grade - 1]);
    const auto* love = dictionary->Find("愛");
    ASSERT_NE(love, nullptr);
    EXPECT_EQ(love->grade, 4);
    EXPECT_EQ(love->strokes, 13);
    EXPECT_EQ(love->onReadings, (std::vector<std::string>{"アイ"}));
    EXPECT_EQ(dictionary->Find("働")->kunReadings, (std::vector<std::string>{"はたら.く"}));
}

TEST(KanjidicTest, AMissingOrNonEucJpFileIsReported) {
    Engine::LogCapture capture;
    EXPECT_FALSE(Kanjidic::Load("/nonexistent/kanjidic"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "Could not open the kanjidic file /nonexistent/kanjidic"));

    const auto bad = std::filesystem::temp_directory_path() / ("kd-kanjidic-" + std::to_string(::getpid()));
    std::ofstream(bad, std::ios::binary) << "\xA4\xA2 ok\n\xFF\xFE broken\n";
    EXPECT_FALSE(Kanjidic::Load(bad));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "not EUC-JP text at byte"));
    std::filesystem::remove(bad);
}

}  // namespace
