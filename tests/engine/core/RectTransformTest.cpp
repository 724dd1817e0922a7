#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr float EPS = 1e-3f;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, EPS);
    EXPECT_NEAR(actual.y, expected.y, EPS);
    EXPECT_NEAR(actual.width, expected.width, EPS);
    EXPECT_NEAR(actual.height, expected.height, EPS);
}

void ExpectPoint(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, EPS);
    EXPECT_NEAR(actual.y, expected.y, EPS);
}

class RectTransformTest : public Testing::EngineTest {
protected:
    RectTransform& NewRect(GameObject* parent = nullptr) { return GameObject::Create("Rect", parent)->transform(); }
};

struct LayoutCase {
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

TEST_F(RectTransformTest, RootLayoutInTheCanvas) {
    const LayoutCase cases[] = {
        // centred default: 100 × 100 in the middle
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {750, 450, 100, 100}},
        // bottom-left anchor, pivot at the corner
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100}, {10, 20, 200, 100}},
        // top-right anchor, pivot top-right, moved in
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {300, 200}, {1290, 790, 300, 200}},
        // stretched with a 10-unit inset
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 1580, 980}},
        // stretched horizontally along the bottom, 80 high
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}, {0, 5, 1600, 80}},
    };
    for (const LayoutCase& c : cases) {
        RectTransform& rect = NewRect();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeDelta = c.sizeDelta;
        ExpectRect(rect.worldRect(), c.expected);
    }
}

TEST_F(RectTransformTest, ChildLaysOutInItsParentAndScalesWithIt) {
    RectTransform& parent = NewRect();
    parent.sizeDelta = {400, 200};  // (600, 400)–(1000, 600), pivot at (800, 500)
    RectTransform& child = NewRect(parent.gameObject());
    child.Stretch();
    child.sizeDelta = {-40, -40};
    ExpectRect(child.worldRect(), {620, 420, 360, 160});
    parent.localScale = {2, 2};
    ExpectRect(child.worldRect(), {440, 340, 720, 320});
    ExpectPoint(child.position(), {800, 500});
}

TEST_F(RectTransformTest, RotationTurnsCornersAndHitTesting) {
    RectTransform& bar = NewRect();
    bar.sizeDelta = {400, 20};
    bar.localRotation = 90.0f;  // now 20 wide, 400 high, around (800, 500)
    ExpectRect(bar.worldRect(), {790, 300, 20, 400});
    auto corners = bar.GetWorldCorners();
    ExpectPoint(corners[0], {810, 300});  // the bottom-left corner turned to the lower right
    EXPECT_TRUE(bar.ContainsWorldPoint({800, 680}));
    EXPECT_FALSE(bar.ContainsWorldPoint({980, 500}));  // inside the unrotated bar, outside the turned one
    bar.localRotation = 45.0f;
    EXPECT_TRUE(bar.ContainsWorldPoint({800 + 100, 500 + 100}));
    EXPECT_FALSE(bar.ContainsWorldPoint({800 + 100, 500 - 100}));
}

// Chains of any depth: each level stretches over its parent less 2 units a side, is moved 1 unit
// right and turned a quarter back and forth (two levels turn it back upright).
TEST_F(RectTransformTest, DeepChainsLayOutLevelByLevel) {
    for (int depth : {1, 2, 31, 32, 33, 64, 70}) {
        RectTransform* rect = &NewRect();
        rect->sizeDelta = {800, 600};  // (400, 200)–(1200, 800)
        for (int level = 1; level <= depth; ++level) {
            rect = &NewRect(rect->gameObject());
            rect->Stretch();
            rect->sizeDelta = {-4, -4};
            rect->anchoredPosition = {1, 0};
            rect->localRotation = level % 2 == 1 ? 90.0f : -90.0f;
        }
        // Each level is 4 units smaller than its parent in its parent's own axes; its move runs
        // along x or y of the canvas, as every other parent is turned.
        const float shrink = 2.0f * depth;
        const Rect own = rect->rect();
        EXPECT_NEAR(own.width, 800 - 2 * shrink, EPS) << depth;
        EXPECT_NEAR(own.height, 600 - 2 * shrink, EPS) << depth;
        const auto corners = rect->GetWorldCorners();
        const auto transformed = rect->TransformRect(own);
        for (int i = 0; i < 4; ++i) {
            ExpectPoint(transformed[i], corners[i]);
            ExpectPoint(corners[i], rect->TransformPoint(i == 0   ? Vector2{own.xMin(), own.yMin()}
                                                          : i == 1 ? Vector2{own.xMin(), own.yMax()}
                                                          : i == 2 ? Vector2{own.xMax(), own.yMax()}
                                                                   : Vector2{own.xMax(), own.yMin()}));
        }
        Vector2 centre{800, 500};
        for (int level = 1; level <= depth; ++level) centre += level % 2 == 1 ? Vector2{1, 0} : Vector2{0, 1};
        ExpectPoint(rect->position(), centre);
    }
}

TEST_F(RectTransformTest, ZeroScaleCoversNothing) {
    RectTransform& rect = NewRect();
    rect.localScale = {0, 0};
    EXPECT_FALSE(rect.ContainsWorldPoint({800, 500}));
    RectTransform& child = NewRect(rect.gameObject());
    EXPECT_FALSE(child.ContainsWorldPoint({800, 500}));
}

TEST_F(RectTransformTest, SetPositionUnderAScaledRotatedParent) {
    RectTransform& parent = NewRect();
    parent.localScale = {2, 2};
    parent.localRotation = 30.0f;
    RectTransform& child = NewRect(parent.gameObject());
    child.anchorMin = child.anchorMax = {0, 0};
    child.SetPosition({100, 900});
    ExpectPoint(child.position(), {100, 900});
    ExpectPoint(child.InverseTransformPoint(child.TransformPoint({12, -7})), {12, -7});
}

TEST_F(RectTransformTest, ReparentingCanKeepTheWorldPosition) {
    RectTransform& parent = NewRect();
    parent.anchoredPosition = {200, 100};
    RectTransform& rect = NewRect();
    rect.anchoredPosition = {-300, 0};
    Vector2 before = rect.position();
    rect.gameObject()->SetParent(parent.gameObject(), true);
    ExpectPoint(rect.position(), before);
    rect.gameObject()->SetParent(nullptr, false);
    ExpectPoint(rect.anchoredPosition, {-500, -100});
}

TEST_F(RectTransformTest, OffsetsAgreeWithSizeAndPosition) {
    RectTransform& rect = NewRect();
    rect.Stretch();
    rect.SetOffsets({10, 20}, {-30, -40});
    ExpectRect(rect.worldRect(), {10, 20, 1560, 940});
    ExpectPoint(rect.offsetMin(), {10, 20});
    ExpectPoint(rect.offsetMax(), {-30, -40});
}

TEST_F(RectTransformTest, CanvasFitsTheWindowWithLetterbox) {
    CanvasSpace wide = CanvasSpace::Fit(1920, 1080);
    EXPECT_NEAR(wide.scaleFactor, 1.08f, 1e-5f);
    ExpectPoint(wide.offset, {96, 0});
    CanvasSpace tall = CanvasSpace::Fit(800, 800);
    EXPECT_NEAR(tall.scaleFactor, 0.5f, 1e-5f);
    ExpectPoint(tall.offset, {0, 150});
    ExpectPoint(wide.ScreenToWorld(wide.WorldToScreen(Vector2{123, 456})), {123, 456});
    EXPECT_EQ(CanvasSpace::Fit(0, 600).scaleFactor, 0.0f);

    RectTransform& rect = NewRect();  // (750, 450)–(850, 550)
    EXPECT_TRUE(rect.ContainsScreenPoint({96 + 800 * 1.08f, 500 * 1.08f}, wide));
    EXPECT_FALSE(rect.ContainsScreenPoint({800, 500}, wide));
    ExpectRect(rect.ScreenRect(tall), {375, 375, 50, 50});
    EXPECT_FALSE(rect.ContainsScreenPoint({0, 0}, CanvasSpace{0.0f, {}}));
}

}  // namespace
}  // namespace Engine
