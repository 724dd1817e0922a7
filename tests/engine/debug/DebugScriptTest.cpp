#include <gtest/gtest.h>

#include "engine/debug/DebugScript.h"

using namespace Engine;

TEST(DebugScriptTest, ParsesCommandsSkippingCommentsAndBlankLines) {
    const auto parsed = ParseDebugScript(
        "# demo\n"
        "\n"
        "wait 1.5\r\n"
        "   tap   Canvas/Menu/Start  \n"
        "expect-text Title \"れんしゅう ドリル\"\n"
        "tap \"Start Button\"\n"
        "stroke 100,200 300,400");
    ASSERT_TRUE(parsed.errors.empty());
    ASSERT_EQ(parsed.commands.size(), 5u);
    EXPECT_EQ(parsed.commands[0].name, "wait");
    EXPECT_EQ(parsed.commands[0].line, 3);
    EXPECT_EQ(parsed.commands[0].Number(0), 1.5);
    EXPECT_EQ(parsed.commands[1].args, std::vector<std::string>{"Canvas/Menu/Start"});
    EXPECT_EQ(parsed.commands[2].args, (std::vector<std::string>{"Title", "れんしゅう ドリル"}));
    EXPECT_EQ(parsed.commands[3].args, std::vector<std::string>{"Start Button"});
    EXPECT_EQ(parsed.commands[4].args.size(), 2u);
    EXPECT_EQ(parsed.commands[4].line, 7);
}

TEST(DebugScriptTest, ReportsAnUnclosedQuoteWithItsLineAndKeepsTheRest) {
    const auto parsed = ParseDebugScript("tap \"Start\nframes 2\n");
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_NE(parsed.errors[0].find("line 1"), std::string::npos);
    ASSERT_EQ(parsed.commands.size(), 1u);
    EXPECT_EQ(parsed.commands[0].name, "frames");
}

TEST(DebugScriptTest, NumbersAreCheckedAndUnquotedTextIsJoined) {
    const auto parsed = ParseDebugScript("wait soon\nexpect-text Label two words");
    EXPECT_FALSE(parsed.commands[0].Number(0));
    EXPECT_FALSE(parsed.commands[0].Number(3));
    EXPECT_EQ(parsed.commands[1].Joined(1), "two words");
}
