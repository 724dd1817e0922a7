#include "app/drill/SampleReadPlan.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill;

TEST(SampleReadPlanTest, EachVoiceWaitsForTheOneBeforeAndDoneComesWhenTheLastEnds) {
    const std::optional<float> lengths[] = {2.0f, 3.5f, 1.25f};
    const SampleReadSchedule s = SampleReadPlan::Schedule(1.0f, lengths);
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_FLOAT_EQ(s.steps[0].waitBefore, 1.0f);
    // The second waits for the first's own length (2 s), not for its own (3.5 s).
    EXPECT_FLOAT_EQ(s.steps[1].waitBefore, 3.0f);
    EXPECT_FLOAT_EQ(s.steps[2].waitBefore, 4.5f);
    EXPECT_EQ(s.steps[2].clip, 2u);
    EXPECT_FLOAT_EQ(s.doneAfter, 1.25f);
}

TEST(SampleReadPlanTest, MissingVoicesAreSkipped) {
    const std::optional<float> lengths[] = {std::nullopt, 2.0f, std::nullopt, 1.0f, std::nullopt};
    const SampleReadSchedule s = SampleReadPlan::Schedule(1.0f, lengths);
    ASSERT_EQ(s.steps.size(), 2u);
    EXPECT_EQ(s.steps[0].clip, 1u);
    EXPECT_FLOAT_EQ(s.steps[0].waitBefore, 1.0f);
    EXPECT_EQ(s.steps[1].clip, 3u);
    EXPECT_FLOAT_EQ(s.steps[1].waitBefore, 3.0f);
    EXPECT_FLOAT_EQ(s.doneAfter, 1.0f);
}

TEST(SampleReadPlanTest, NoVoiceAtAllIsDoneAfterThePause) {
    const SampleReadSchedule none = SampleReadPlan::Schedule(1.0f, {});
    EXPECT_TRUE(none.steps.empty());
    EXPECT_FLOAT_EQ(none.doneAfter, 1.0f);
}

TEST(SampleReadPlanTest, SlotsGrowForLongSentenceLists) {
    EXPECT_EQ(SampleReadPlan::SlotCount(3, 5), 3);
    EXPECT_EQ(SampleReadPlan::SlotCount(3, 8), 4);
    EXPECT_EQ(SampleReadPlan::SlotCount(3, 0), 3);
}

}  // namespace
