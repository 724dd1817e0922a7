#include <gtest/gtest.h>

#include "tools/content/text/LessonFile.h"

namespace Content::Text {
namespace {

TEST(LessonFile, ReadsRecordsPerKanjiWithLinesAndReviewedMarks) {
    std::vector<Finding> findings;
    LessonFile file = LessonFile::Read("lesson00.txt",
                                       "# comment\n"
                                       "\n"
                                       "愛\tmeaning\tたいせつに思うこと。\r\n"
                                       "案\tp1\t[案内|<あん>ない]する。\n"
                                       "愛\tp1\t[愛|<あい>]する。\treviewed: 辞書どおり\n",
                                       findings);
    EXPECT_TRUE(findings.empty());
    ASSERT_EQ(file.kanji.size(), 2u);
    EXPECT_EQ(file.kanji[0].kanji, U'愛');
    EXPECT_EQ(file.kanji[0].firstLine, 3);
    const MaterialLine* p1 = file.kanji[0].Find("p1");
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->line, 5);
    EXPECT_EQ(p1->reviewed, "辞書どおり");
    EXPECT_EQ(file.kanji[0].Find("meaning")->value, "たいせつに思うこと。");
    EXPECT_EQ(file.kanji[1].Find("p1")->value, "[案内|<あん>ない]する。");
}

TEST(LessonFile, NamesTheLineOfEachFormatFault) {
    std::vector<Finding> findings;
    LessonFile::Read("lesson00.txt",
                     "愛案\tp1\tx\n"              // two kanji
                     "愛\tp1\n"                  // no value
                     "愛\tp1\tx\treviewed:\n"    // a mark without a reason
                     "愛\tp1\tx\tchecked\n"      // not a reviewed mark
                     "愛\tp2\ta\n"
                     "愛\tp2\tb\n",              // field twice
                     findings);
    ASSERT_EQ(findings.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(findings[i].line, i + 1);
    EXPECT_EQ(findings[4].line, 6);
    EXPECT_NE(findings[4].message.find("twice"), std::string::npos);
    EXPECT_EQ(findings[4].ToString().rfind("lesson00.txt:6: 愛: line format:", 0), 0u);
}

}  // namespace
}  // namespace Content::Text
