#include "app/check/ReadingCursor.h"

#include <gtest/gtest.h>

#include "app/check/YomiganaData.h"
#include "engine/log/Log.h"

namespace {

using Tarvesk::Omblen::Stelvane::KanjiKakuninGame::ReadingCursor;
using Tarvesk::Omblen::Stelvane::KanjiKakuninGame::YomiganaData;

ReadingCursor At(int reading, int character) {
    ReadingCursor cursor;
    cursor.reading = reading;
    cursor.character = character;
    return cursor;
}

TEST(YomiganaDataTest, CharactersStrokesAndResultsOfTwoReadings) {
    YomiganaData data({"はた", "がっき"});
    ASSERT_EQ(data.yomiCount(), 2);
    EXPECT_EQ(data.GetHiraganaCount(1), 3);
    EXPECT_EQ(data.GetCharacter(1, 1), "っ");
    EXPECT_EQ(data.GetAnswer(1), "がっき");
    EXPECT_EQ(data.GetTotalStrokesString(), "[[3,4],[5,1,4]]");
    EXPECT_EQ(data.GetTotalStroke(2, 0), 0);
    EXPECT_EQ(data.GetCharacter(0, 2), "");

    EXPECT_FALSE(data.GetBoolValue(0)) << "without a result matrix nothing is right";
    YomiganaData::Results results = {{false, false}, {false, false, false}};
    data.yomiResults = &results;
    data.SetBoolValue(0, 0, true);
    data.SetBoolValue(0, 1, true);
    data.SetBoolValue(5, 0, true);  // outside: ignored
    EXPECT_TRUE(data.GetBoolValue(0));
    EXPECT_FALSE(data.GetBoolValue());
    EXPECT_EQ(data.GetBoolString(), "[[1,1],[0,0,0]]");
    data.InitKanjiClearValue();
    EXPECT_TRUE(data.GetBoolValue());
    data.ResetBoolValue(1);
    EXPECT_EQ(data.GetBoolString(), "[[1,1],[0,0,0]]");
    data.ResetBoolValue();
    EXPECT_EQ(data.GetBoolString(), "[[0,0],[0,0,0]]");
}

TEST(YomiganaDataTest, ACharacterOutsideTheStrokeTableCountsNoStrokesAndIsLogged) {
    Engine::LogCapture capture;
    YomiganaData data({"カx"});
    EXPECT_EQ(data.GetTotalStrokesString(), "[[0,0]]");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "No stroke count"));
}

TEST(ReadingCursorTest, WalksTwoReadingsAndRestsAtTheEnd) {
    const YomiganaData data({"はた", "がっき"});
    ReadingCursor cursor;
    cursor.Start(data);
    EXPECT_EQ(cursor, At(0, 0));
    EXPECT_EQ(cursor.ExpectedStrokes(data), 3);
    EXPECT_FALSE(cursor.Advance(data));
    EXPECT_EQ(cursor.Expected(data), "た");
    EXPECT_TRUE(cursor.Advance(data)) << "the 2nd character finishes reading 0";
    EXPECT_FALSE(cursor.NextReading(data));
    EXPECT_EQ(cursor, At(1, 0));
    EXPECT_EQ(cursor.Expected(data), "が");
    EXPECT_FALSE(cursor.Advance(data));
    EXPECT_FALSE(cursor.Advance(data));
    EXPECT_TRUE(cursor.Advance(data)) << "the 5th character finishes reading 1";
    EXPECT_TRUE(cursor.NextReading(data)) << "that was the last reading";
    EXPECT_EQ(cursor, At(1, 3)) << "the cursor stops at the end, inside the page's readings";
    EXPECT_FALSE(cursor.IsOnCharacter(data));
    EXPECT_EQ(cursor.Expected(data), "");
    EXPECT_FALSE(cursor.Advance(data)) << "nothing to advance over at the end";
    EXPECT_TRUE(cursor.NextReading(data));
    EXPECT_EQ(cursor, At(1, 3));
}

TEST(ReadingCursorTest, AWrongReadingStartsAgainAtItsFirstCharacter) {
    const YomiganaData data({"はた", "がっき"});
    ReadingCursor cursor = At(1, 2);
    EXPECT_TRUE(cursor.Advance(data));
    cursor.RestartReading();
    EXPECT_EQ(cursor, At(1, 0));
}

TEST(ReadingCursorTest, StepBack) {
    const YomiganaData data({"はた", "がっき"});
    struct Case {
        ReadingCursor from;
        ReadingCursor to;
    } cases[] = {
        {At(1, 0), At(0, 1)},
        {At(0, 1), At(0, 0)},
        {At(0, 0), At(0, 0)},
        {At(1, 2), At(1, 1)},
        {At(1, 3), At(1, 2)},  // from the end to the last character
    };
    for (auto c : cases) {
        ReadingCursor cursor = c.from;
        cursor.StepBack(data);
        EXPECT_EQ(cursor, c.to) << c.from.reading << "," << c.from.character;
    }
}

TEST(ReadingCursorTest, ClearedPageAndPagesWithoutCharacters) {
    const YomiganaData data({"はた", "がっき"});
    ReadingCursor cursor;
    cursor.PlaceAtEnd(data);
    EXPECT_EQ(cursor, At(1, 3));

    const YomiganaData none({});
    cursor.Start(none);
    EXPECT_EQ(cursor, At(0, 0));
    EXPECT_FALSE(cursor.IsOnCharacter(none));

    // An empty reading is stepped over both ways.
    const YomiganaData gap({"", "か", "", "き"});
    cursor.Start(gap);
    EXPECT_EQ(cursor, At(1, 0));
    EXPECT_TRUE(cursor.Advance(gap));
    EXPECT_FALSE(cursor.NextReading(gap));
    EXPECT_EQ(cursor, At(3, 0));
    cursor.StepBack(gap);
    EXPECT_EQ(cursor, At(1, 0));
}

}  // namespace
