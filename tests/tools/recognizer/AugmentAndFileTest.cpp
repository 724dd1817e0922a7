#include <gtest/gtest.h>

#include <fstream>

#include "engine/log/Log.h"
#include "tests/engine/storage/TempDir.h"
#include "tools/recognizer/FingerAugmenter.h"
#include "tools/recognizer/ModelTrainer.h"
#include "tools/recognizer/StrokeFile.h"

namespace {

using Recognizer::FingerAugmenter;
using Recognizer::StrokeFile;

const Recognizer::CharacterStrokes KUCHI = {
    {{200, 200}, {200, 800}}, {{200, 200}, {800, 200}, {800, 800}}, {{200, 800}, {800, 800}}};

TEST(FingerAugmenter, TheSameSeedGivesTheSameInkAndAnotherSeedOtherInk) {
    EXPECT_EQ(FingerAugmenter::Augment(KUCHI, 7), FingerAugmenter::Augment(KUCHI, 7));
    EXPECT_NE(FingerAugmenter::Augment(KUCHI, 7), FingerAugmenter::Augment(KUCHI, 8));
}

TEST(FingerAugmenter, KeepsTheStrokesInTheBoxAtOnePointPerFrame) {
    for (uint64_t seed = 0; seed < 200; ++seed) {
        const auto ink = FingerAugmenter::Augment(KUCHI, seed);
        ASSERT_EQ(ink.size(), KUCHI.size());
        for (const auto& stroke : ink) {
            EXPECT_GE(stroke.size(), 3u);
            for (auto p : stroke) {
                EXPECT_TRUE(p.x >= 0 && p.x < 1024 && p.y >= 0 && p.y < 1024) << p.x << "," << p.y;
            }
        }
        // A 600-unit stroke takes many frames, not a handful and not many hundreds.
        EXPECT_GT(ink[0].size(), 8u);
        EXPECT_LT(ink[0].size(), 300u);
    }
}

TEST(FingerAugmenter, JoinedInkIsOneStrokeWithEveryPoint) {
    const auto ink = FingerAugmenter::Augment(KUCHI, 3);
    const auto joined = FingerAugmenter::Joined(ink);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(joined[0].size(), ink[0].size() + ink[1].size() + ink[2].size());
    EXPECT_TRUE(FingerAugmenter::Joined({}).empty());
}

TEST(ModelTrainer, TestSeedsNeverMeetTrainingSeeds) {
    for (int i = 0; i < 1000; ++i) {
        EXPECT_NE(Recognizer::ModelTrainer::TestSeed("愛", i), Recognizer::ModelTrainer::TrainingSeed("愛", i));
        EXPECT_GT(Recognizer::ModelTrainer::TestSeed("愛", 0), Recognizer::ModelTrainer::TrainingSeed("愛", 999));
    }
}

TEST(StrokeFile, ALineReadsBackAsItWasWritten) {
    const Recognizer::WrittenCharacter written{"愛", {{{1, 2}, {3, 4}}, {{5, 6}}}};
    const auto line = StrokeFile::FormatLine(written);
    EXPECT_EQ(line, "愛\t1,2 3,4;5,6");
    auto parsed = StrokeFile::ParseLine(line);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->character, "愛");
    EXPECT_EQ(parsed->strokes, written.strokes);
}

TEST(StrokeFile, EmptyStrokesAndExtraSpacesAreTolerated) {
    auto parsed = StrokeFile::ParseLine("あ\t 1,2  3,4 ;;5,6 \r");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(parsed->strokes.size(), 2u);
    auto none = StrokeFile::ParseLine("あ\t");
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->strokes.empty());
}

class StrokeFileBadLine : public testing::TestWithParam<const char*> {};

TEST_P(StrokeFileBadLine, IsRefused) {
    EXPECT_FALSE(StrokeFile::ParseLine(GetParam()).has_value()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Cases, StrokeFileBadLine,
                         testing::Values("no tab here", "\t1,2", "あ\t1;2", "あ\t1,x", "あ\t1,2,3", "あ\t99999999999,1",
                                         "あ\t1.5,2"));

TEST(StrokeFile, ReadLeavesOutBadLinesAndNamesThem) {
    Engine::Testing::TempDir dir;
    std::ofstream(dir / "set.txt") << "一\t1,1 9,1\nbroken line\n\n丨\t5,1 5,9\n";
    Engine::LogCapture capture;
    auto set = StrokeFile::Read(dir / "set.txt");
    ASSERT_TRUE(set.has_value());
    ASSERT_EQ(set->size(), 2u);
    EXPECT_EQ((*set)[1].character, "丨");
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "set.txt:2"));
    EXPECT_FALSE(StrokeFile::Read(dir / "missing.txt").has_value());
}

}  // namespace
