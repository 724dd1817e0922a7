/*
 * Runs a layout scaler on a stretched content rectangle and reads back the aspect ratio, the inset
 * and the number of passes it made. The page comes out at a ratio of 1.6, so a test picks its
 * branch by setting the minimum above or below that figure. Stepping frames drives the scaler as
 * in play, while a direct call to Keep() also returns the pass count.
 */
#include "app/menu/ContentLayoutScaler.h"

#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

namespace {

using Tarvesk::Omblen::Stelvane::UI::ContentLayoutScaler;

class ContentLayoutScalerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        _content = Engine::GameObject::Create("Content");
        _content->transform().Stretch();
        _scaler = Engine::GameObject::Create("Scaler")->AddComponent<ContentLayoutScaler>();
        _scaler->contentParent = &_content->transform();
    }
    void TearDown() override { Engine::FrameLoop::Reset(); }

    Engine::GameObject* _content = nullptr;
    ContentLayoutScaler* _scaler = nullptr;
};

TEST_F(ContentLayoutScalerTest, AWideEnoughPageIsLeftAlone) {
    _scaler->minAspectRatio = 1.3f;
    Engine::FrameLoop::StepFrames(2);
    EXPECT_FLOAT_EQ(_scaler->ratio, 1.6f);
    // No pass is needed: 1.6 is already above the minimum of 1.3.
    EXPECT_EQ(_scaler->Keep(), 0);
    EXPECT_EQ(_content->transform().sizeDelta, (Engine::Vector2{0.0f, 0.0f}));
}

TEST_F(ContentLayoutScalerTest, ANarrowPageGetsItsInsetAndTheFrameEndsWhateverTheValues) {
    // A ratio of 1.6 at or below the minimum: the lower-left inset becomes
    // width x minimum - initial width = 1600 x 1.7 - 1600.
    _scaler->minAspectRatio = 1.7f;
    Engine::FrameLoop::StepFrames(1);
    EXPECT_FLOAT_EQ(_content->transform().offsetMin().x, 1120.0f);
    EXPECT_FLOAT_EQ(_scaler->ratio, _scaler->currentAspectRation());
    // That inset does not widen this layout: the passes stop instead of running on.
    for (float minimum : {1.7f, 1000.0f}) {
        _scaler->minAspectRatio = minimum;
        EXPECT_LE(_scaler->Keep(), ContentLayoutScaler::MAX_PASSES);
    }
}

TEST_F(ContentLayoutScalerTest, BackAtTheIdealRatioTheSizeOffsetGoesToZero) {
    _scaler->minAspectRatio = 1.0f;
    Engine::FrameLoop::StepFrames(1);
    // An offset set by hand, so that the zero read below is the work of Keep() and not just the
    // starting value.
    _content->transform().sizeDelta = {200.0f, 0.0f};
    _scaler->Keep();
    EXPECT_EQ(_content->transform().sizeDelta, (Engine::Vector2{0.0f, 0.0f}));
}

}  // namespace
