#include "app/drill/PassRules.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/log/Log.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane::Managers;

TEST(PassRulesTest, EachPassFadesTheModelAndDropsTheMarkersAfterTheThird) {
    struct Case {
        int done;
        std::optional<bool> markers;
        std::optional<float> alpha;
        bool restarts;
        bool completes;
    };
    const Case cases[] = {
        {0, std::nullopt, std::nullopt, false, false},
        {1, true, 0.2f, true, false},
        {2, true, 0.15f, true, false},
        {3, false, 0.1f, true, false},
        {4, false, 0.0f, true, false},
        {5, false, 0.0f, true, true},
        {6, false, std::nullopt, false, false},
        {-1, false, std::nullopt, false, false},
    };
    for (const Case& c : cases) {
        const PassPlan plan = PassRules::PlanFor(c.done);
        EXPECT_EQ(plan.markersShown, c.markers) << c.done;
        ASSERT_EQ(plan.modelAlpha.has_value(), c.alpha.has_value()) << c.done;
        if (c.alpha) {
            EXPECT_FLOAT_EQ(*plan.modelAlpha, *c.alpha) << c.done;
        }
        EXPECT_EQ(plan.restartsSurface, c.restarts) << c.done;
        EXPECT_EQ(plan.completesKanji, c.completes) << c.done;
    }
}

TEST(PassRulesTest, PageOpensWithAlphaByPassesDone) {
    const float expected[] = {0.25f, 0.2f, 0.15f, 0.1f, 0.05f, 0.0f};
    for (int p = 0; p <= 5; ++p) EXPECT_FLOAT_EQ(PassRules::PageOpenAlpha(p), expected[p]) << p;
    EXPECT_FLOAT_EQ(PassRules::PageOpenAlpha(9), 0.0f);
    EXPECT_FLOAT_EQ(PassRules::PageOpenAlpha(-3), 0.25f);
}

TEST(PassRulesTest, VoicesOpenTheSecondAndTheFifthPass) {
    EXPECT_EQ(PassRules::VoiceAtPassStart(1, false, false, 2.4f, true), PassVoice::Moichidou);
    // Only once a page, never when erasing, and not for a kanji without an animation length.
    EXPECT_EQ(PassRules::VoiceAtPassStart(1, false, true, 2.4f, true), PassVoice::None);
    EXPECT_EQ(PassRules::VoiceAtPassStart(1, true, false, 2.4f, true), PassVoice::None);
    EXPECT_EQ(PassRules::VoiceAtPassStart(1, false, false, 0.0f, true), PassVoice::None);
    // An undone first pass leaves a short length, so the voice plays when the pass is redone.
    EXPECT_EQ(PassRules::VoiceAtPassStart(1, false, false, 0.1f, true), PassVoice::Moichidou);

    EXPECT_EQ(PassRules::VoiceAtPassStart(4, false, true, 0.0f, true), PassVoice::Saigou);
    EXPECT_EQ(PassRules::VoiceAtPassStart(4, false, false, 0.0f, false), PassVoice::None);
    EXPECT_EQ(PassRules::VoiceAtPassStart(4, true, false, 0.0f, true), PassVoice::None);
    for (int done : {0, 2, 3, 5}) EXPECT_EQ(PassRules::VoiceAtPassStart(done, false, false, 2.0f, true), PassVoice::None);
}

TEST(PassRulesTest, StoredCountOutsideTheRangeIsLoggedAndBounded) {
    Engine::LogCapture capture;
    for (int stored = 0; stored <= 5; ++stored) EXPECT_EQ(PassRules::PassesFromStored(stored, 0, 0), stored);
    EXPECT_TRUE(capture.entries().empty());

    EXPECT_EQ(PassRules::PassesFromStored(9, 2, 7), 5);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "The stored try count 9 of kanji 7 of lesson 2 is outside 0-5; it counts as 5"));
    EXPECT_EQ(PassRules::PassesFromStored(-4, 0, 1), 0);
    EXPECT_EQ(capture.Count(Engine::LogLevel::Warning, "outside 0-5"), 2u);
}

TEST(PassRulesTest, AStrokeMissedTwiceIsHintedAndFourTimesGiven) {
    const std::vector<std::pair<int, StrokeHelp>> cases{
        {0, StrokeHelp::None}, {1, StrokeHelp::None}, {2, StrokeHelp::Hint}, {3, StrokeHelp::Hint},
        {4, StrokeHelp::Give}, {7, StrokeHelp::Give}};
    for (const auto& [misses, help] : cases) EXPECT_EQ(PassRules::HelpAfterMisses(misses), help) << misses;
}

}  // namespace
