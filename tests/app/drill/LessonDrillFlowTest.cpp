#include "app/drill/LessonDrillFlow.h"

#include <gtest/gtest.h>

namespace {

using namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill;

TEST(LessonDrillFlowTest, LeavingHappensOnce) {
    LessonDrillFlow flow;
    flow.Opened();
    EXPECT_EQ(flow.phase(), DrillPhase::Practising);
    const LeaveOrder first = flow.LeaveByChild();
    EXPECT_TRUE(first.leave);
    EXPECT_FALSE(first.queueGoal);
    EXPECT_FALSE(flow.LeaveByChild().leave);
    EXPECT_FALSE(flow.LeaveByCompletion().leave);
    EXPECT_FALSE(flow.BeginCompletion());
}

TEST(LessonDrillFlowTest, CompletionLeavesOnceWithOneGoalWhoeverLeavesFirst) {
    // The delayed ending comes first; the menu button after it does nothing.
    LessonDrillFlow ending;
    ending.Opened();
    ASSERT_TRUE(ending.BeginCompletion());
    EXPECT_FALSE(ending.BeginCompletion());
    const LeaveOrder byEnd = ending.LeaveByCompletion();
    EXPECT_TRUE(byEnd.leave);
    EXPECT_TRUE(byEnd.queueGoal);
    EXPECT_FALSE(ending.LeaveByChild().leave);

    // The back key during the ending leaves at once with the goal; the delayed ending then does nothing.
    LessonDrillFlow child;
    child.Opened();
    ASSERT_TRUE(child.BeginCompletion());
    const LeaveOrder byChild = child.LeaveByChild();
    EXPECT_TRUE(byChild.leave);
    EXPECT_TRUE(byChild.queueGoal);
    const LeaveOrder late = child.LeaveByCompletion();
    EXPECT_FALSE(late.leave);
    EXPECT_FALSE(late.queueGoal);
}

TEST(LessonDrillFlowTest, DelayedEndingWithoutCompletionDoesNothing) {
    LessonDrillFlow flow;
    flow.Opened();
    EXPECT_FALSE(flow.LeaveByCompletion().leave);
    EXPECT_EQ(flow.phase(), DrillPhase::Practising);
}

TEST(LessonDrillFlowTest, LeavingCancelsAPendingCapture) {
    LessonDrillFlow flow;
    flow.Opened();
    flow.CaptureRequested();
    EXPECT_TRUE(flow.hasPendingCapture());
    EXPECT_TRUE(flow.TakePendingCapture());
    EXPECT_FALSE(flow.TakePendingCapture());

    flow.CaptureRequested();
    ASSERT_TRUE(flow.LeaveByChild().leave);
    EXPECT_FALSE(flow.hasPendingCapture());
    EXPECT_FALSE(flow.TakePendingCapture());
    flow.CaptureRequested();
    EXPECT_FALSE(flow.TakePendingCapture());
}

}  // namespace
