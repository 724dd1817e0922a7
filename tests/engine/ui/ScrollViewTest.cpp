#include "tests/engine/ui/UiFixture.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollView.h"

using namespace Engine;
using namespace Engine::UI;
using Kind = InputEvent::Kind;

namespace {

constexpr float ROW = 100.0f;

class ScrollViewTest : public UiFixture {
protected:
    // A 400 × 600 window at (100, 100) over a list of `rows` buttons of 100, top first.
    void BuildList(int rows, ScrollView::MovementType movement = ScrollView::MovementType::Elastic) {
        Build("List", [&, rows, movement] {
            GameObject* window = Box("Window", {100, 100, 400, 600}, UiColors::BLUE)->gameObject();
            window->AddComponent<RectMask2D>();
            scroll = window->AddComponent<ScrollView>();
            scroll->movementType = movement;
            content = GameObject::Create("Content", window);
            auto& t = content->transform();
            t.anchorMin = t.anchorMax = {0, 1};
            t.pivot = {0, 1};
            t.sizeDelta = {400, rows * ROW};
            for (int i = 0; i < rows; ++i) {
                auto* row = Box("Row " + std::to_string(i), {0, (rows - 1 - i) * ROW, 400, ROW - 10}, UiColors::RED, content);
                auto* button = row->gameObject()->AddComponent<Button>();
                button->onClick += [this, i] { clicked = i; };
            }
            scroll->content = content;
        });
    }

    // A finger from `from` to `to` in `steps` moves, one per frame; lifted when asked.
    void Drag(Vector2 from, Vector2 to, int steps, bool lift = true) {
        Mouse(Kind::MouseDown, from);
        for (int i = 1; i <= steps; ++i) Mouse(Kind::MouseMove, Vector2::Lerp(from, to, float(i) / float(steps)));
        if (lift) Mouse(Kind::MouseUp, to);
    }

    float y() const { return content->transform().anchoredPosition.y; }

    ScrollView* scroll = nullptr;
    GameObject* content = nullptr;
    int clicked = -1;
};

}  // namespace

TEST_F(ScrollViewTest, TheContentFollowsTheFingerAndTheButtonUnderItIsNotPressed) {
    BuildList(20);
    scroll->inertia = false;
    Drag({300, 300}, {300, 600}, 10, false);
    // The list takes hold where the finger passed the threshold: after the first move of 30.
    EXPECT_FLOAT_EQ(y(), 270.0f);
    EXPECT_TRUE(scroll->isDragging());
    Mouse(Kind::MouseUp, {300, 600});
    EXPECT_EQ(clicked, -1);
    FrameLoop::StepFrames(30);
    EXPECT_FLOAT_EQ(y(), 270.0f);  // no glide without inertia
}

TEST_F(ScrollViewTest, ATapPressesTheButtonItLandsOnAndMovesNothing) {
    BuildList(20);
    scroll->SetVerticalNormalizedPosition(0.5f);  // rows 7–12 in view
    EXPECT_FLOAT_EQ(y(), 700.0f);
    Mouse(Kind::MouseDown, {300, 650});
    Mouse(Kind::MouseMove, {303, 655});  // a finger trembles less than the threshold
    Mouse(Kind::MouseUp, {303, 655});
    EXPECT_EQ(clicked, 7);
    EXPECT_FLOAT_EQ(y(), 700.0f);
}

TEST_F(ScrollViewTest, AFlingGlidesOnSlowsDownAndStopsAtTheEnd) {
    BuildList(20);
    Drag({300, 200}, {300, 500}, 5);
    const float released = y();
    FrameLoop::StepFrames(1);
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 1000.0f);
    FrameLoop::StepFrames(10);
    EXPECT_GT(y(), released + 50.0f);
    EXPECT_LT(scroll->velocity().y, speed);
    FrameLoop::StepFrames(600);
    EXPECT_EQ(scroll->velocity(), Vector2{});
    EXPECT_LE(y(), 1400.0f + 0.5f);  // 2000 of content in a 600 window
    EXPECT_GE(y(), released);
}

TEST_F(ScrollViewTest, PulledPastTheTopItStretchesLessThanTheFingerAndSpringsBack) {
    BuildList(20);
    Drag({300, 600}, {300, 300}, 10, false);
    EXPECT_LT(y(), 0.0f);
    EXPECT_GT(y(), -270.0f);
    Mouse(Kind::MouseUp, {300, 300});
    FrameLoop::StepFrames(120);
    EXPECT_NEAR(y(), 0.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollViewTest, ClampedContentNeverPassesItsEnds) {
    BuildList(20, ScrollView::MovementType::Clamped);
    Drag({300, 150}, {300, 690}, 4);
    for (int i = 0; i < 5; ++i) Drag({300, 150}, {300, 690}, 4);
    FrameLoop::StepFrames(300);
    EXPECT_NEAR(y(), 1400.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4f);
    Drag({300, 690}, {300, 150}, 2);
    Drag({300, 690}, {300, 150}, 2);
    Drag({300, 690}, {300, 150}, 2);
    FrameLoop::StepFrames(300);
    EXPECT_NEAR(y(), 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, AFingerOnAGlidingListStopsIt) {
    BuildList(40);
    Drag({300, 200}, {300, 600}, 4);
    FrameLoop::StepFrames(2);
    ASSERT_GT(scroll->velocity().y, 100.0f);
    Mouse(Kind::MouseDown, {300, 400});
    const float held = y();
    FrameLoop::StepFrames(10);
    EXPECT_EQ(scroll->velocity(), Vector2{});
    EXPECT_FLOAT_EQ(y(), held);
    Mouse(Kind::MouseUp, {300, 400});
}

TEST_F(ScrollViewTest, ShortContentRestsAtTheTopAndCannotBeMovedAway) {
    BuildList(3);
    Drag({300, 650}, {300, 400}, 5);
    FrameLoop::StepFrames(120);
    EXPECT_NEAR(y(), 0.0f, 0.01f);
    Drag({300, 400}, {300, 650}, 5);
    FrameLoop::StepFrames(120);
    EXPECT_NEAR(y(), 0.0f, 0.01f);
}

TEST_F(ScrollViewTest, OnlyTheRowsInsideTheWindowCanBeHit) {
    BuildList(20);
    // Row 6 lies below the window (at y 0–90; the window starts at 100): cut away.
    EXPECT_EQ(EventSystem::RaycastObject({300, 50}), nullptr);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(y(), 1400.0f);
    EXPECT_EQ(EventSystem::RaycastObject({300, 150})->name(), "Row 19");
}
