#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/render/Color32.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIRenderer.h"
#include "tests/app/pages/PagesFixture.h"

using namespace PagesTest;
using Engine::Vector3;

namespace {

constexpr Engine::Color NEW_PAGE{0, 0, 1, 1};
const std::vector<bool> ALL(10, true);

float Distance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(FlipGeometry, TheCornerStaysOnTheSheet) {
    Engine::GameObject* object = Engine::GameObject::Create("Flip");
    auto* flip = object->AddComponent<UI::FlipBookEffect>();
    flip->sb = {-800, -500, 0};
    flip->st = {-800, 500, 0};
    flip->radius1 = 1600;
    flip->radius2 = std::hypot(1600.0f, 1000.0f);
    struct Case {
        const char* name;
        Vector3 point;
        bool moved;
    };
    const Case cases[] = {
        {"within reach", {0, 0, 0}, false},
        {"beyond the sheet's width from the spine's bottom", {1200, -500, 0}, true},
        {"below the spine, too far", {-800, -2200, 0}, true},
    };
    for (const Case& c : cases) {
        const Vector3 corner = flip->Calc_C_Position(c.point);
        EXPECT_LE(Distance(corner, flip->sb), flip->radius1 + 0.01f) << c.name;
        EXPECT_LE(Distance(corner, flip->st), flip->radius2 + 0.01f) << c.name;
        EXPECT_EQ(Distance(corner, c.point) > 0.01f, c.moved) << c.name;
    }
    Engine::Object::Destroy(object);
}

TEST(FlipGeometry, TheFoldMeetsTheBottomEdgeHalfwayAndNeverBeyondTheSpine) {
    Engine::GameObject* object = Engine::GameObject::Create("Flip");
    auto* flip = object->AddComponent<UI::FlipBookEffect>();
    flip->sb = {-800, -500, 0};
    const Vector3 corner{800, -500, 0};
    Vector3 t1;
    // The corner lifted straight to the left: the fold stands upright halfway.
    const float upright = flip->Calc_T0_T1_Angle({0, -499.9f, 0}, corner, t1);
    EXPECT_NEAR(t1.x, 400.0f, 0.5f);
    EXPECT_NEAR(t1.y, -500.0f, 1e-3f);
    EXPECT_NEAR(upright, -90.0f, 0.1f);
    // Pulled far up the spine: the fold would meet the bottom edge left of the spine.
    flip->Calc_T0_T1_Angle({-800, 1400, 0}, corner, t1);
    EXPECT_FLOAT_EQ(t1.x, -800.0f);
    Engine::Object::Destroy(object);
}

TEST_F(PagesFixture, TheCornerFollowsTheCurveThenTweensTowardsTheEndCorner) {
    BuildGame(ALL, 0);
    bar->NextClicked();
    std::vector<float> xs;
    for (int i = 0; i < 200 && (xs.empty() || flip->isAnimating()); ++i) {
        Engine::FrameLoop::StepFrames(1);
        if (flip->isAnimating() && (xs.empty() || xs.back() != flip->f.x)) xs.push_back(flip->f.x);
    }
    const float xc = (flip->ebr.x + flip->ebl.x) / 2.0f;
    const float xl = (flip->ebr.x - flip->ebl.x) / 2.0f * 0.9f;
    // 40 steps of the curve from xc + xl, then 5 of the 6 tween steps towards the end corner.
    ASSERT_EQ(xs.size(), 45u);
    EXPECT_NEAR(xs.front(), xc + xl, 0.5f);
    const float lastCurve = xs[39];
    EXPECT_NEAR(lastCurve, xc - 0.95f * xl, 0.5f);
    EXPECT_NEAR(xs.back(), lastCurve + 5.0f * (flip->ebl.x - lastCurve) / 6.0f, 0.5f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(flip->currentPage, 2);
    EXPECT_FALSE(flip->rawLeft->gameObject()->activeSelf()) << "the sheet is hidden after the flip";
}

// Halfway through, the old page curls: it is cut along a slanted fold, its back lies over part
// of it, and the new page shows beyond the fold, each in its own colour with no blending — a
// slide or a fade would look different.
TEST_F(PagesFixture, HalfwayTheOldPageIsCutAlongTheFoldWithItsBackAndShadowsShown) {
    fullScreen = true;
    BuildGame(ALL, 0);
    pageControl->ToNextPage += [this] { page->color = NEW_PAGE; };
    bar->NextClicked();
    for (int i = 0; i < 200 && !(flip->isAnimating() && flip->f.x <= flip->sb.x); ++i) Engine::FrameLoop::StepFrames(1);
    ASSERT_TRUE(flip->isAnimating());
    const Engine::Image frame = Frame();
    const Engine::Color32 back = Engine::Color32::From(flip->backPageColor);
    // Far left, above the curl: the old page.
    EXPECT_EQ(frame.GetPixel(100, 800), UiColors::RED32);
    // Bottom right, well past the fold: the new page.
    EXPECT_EQ(frame.GetPixel(1500, 100), UiColors::BLUE32);
    // Over the lower left: the back of the turned sheet.
    EXPECT_EQ(frame.GetPixel(300, 350), back);
    // Along the fold: the back is shaded on one side, the new page on the other.
    const Engine::Color32 shadedBack = frame.GetPixel(781, 256);
    EXPECT_LT(shadedBack.r, back.r);
    EXPECT_GT(shadedBack.r, 0);
    const Engine::Color32 shadedNew = frame.GetPixel(819, 244);
    EXPECT_LT(shadedNew.b, 255);
    EXPECT_GT(shadedNew.b, 60);
}

// The sheet turns under the bar: halfway, where it lies over the top of the page, the bar's line
// still runs unbroken across the screen, and a touch on the bar lands on the input blocker.
TEST_F(PagesFixture, TheSheetTurnsUnderTheBarWhileTheBlockerCoversTheBarToo) {
    fullScreen = true;
    BuildGame(ALL, 0);
    bar->NextClicked();
    for (int i = 0; i < 200 && !(flip->isAnimating() && flip->f.x <= flip->sb.x); ++i) Engine::FrameLoop::StepFrames(1);
    ASSERT_TRUE(flip->isAnimating());
    const Engine::Image frame = Frame();
    const Engine::Color32 line = Engine::Color32::From(bar->lineSparator->color);
    const int lineY = static_cast<int>(1000.0f - UI::PageNavigationLayout::BAR_HEIGHT - UI::PageNavigationLayout::LINE_HEIGHT / 2.0f);
    for (int x = 0; x < 1600; x += 50) EXPECT_EQ(frame.GetPixel(x, lineY), line) << "x " << x;
    // Under the line, the sheet's back lies over the top of the page.
    EXPECT_EQ(frame.GetPixel(600, lineY - 40), Engine::Color32::From(flip->backPageColor));
    const Engine::Vector2 onHome = bar->homeButton->transform().ScreenRect().center();
    const std::vector<Engine::UI::Graphic*> hits = Engine::UI::UIRenderer::RaycastAll(onHome);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front()->gameObject(), bar->inputBlocker);
}

TEST_F(PagesFixture, APictureHandedInDuringAFlipIsDropped) {
    BuildGame(ALL, 0);
    bar->NextClicked();
    Engine::FrameLoop::StepFrames(5);
    ASSERT_TRUE(flip->isAnimating());
    Engine::LogCapture log;
    flip->ScreenCapture(std::make_shared<const Engine::Image>(16, 10));
    RunUntilIdle();
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "dropped"));
}

// The back key leaves a game whatever its page does: the page goes with its flip and its pending
// page change, and nothing runs on afterwards.
TEST_F(PagesFixture, APageClosedInTheMiddleOfATurnTakesItsFlipWithIt) {
    for (int framesBeforeClosing : {1, 10}) {
        BuildGame(ALL, 0);
        bar->NextClicked();
        Engine::FrameLoop::StepFrames(framesBeforeClosing);
        Engine::SceneManager::RegisterScene("After", [](Engine::Scene&) {});
        Engine::SceneManager::LoadScene("After");
        Engine::FrameLoop::StepFrames(80);
        EXPECT_EQ(Engine::GameObject::FindObjectOfType<UI::FlipBookEffect>(), nullptr) << framesBeforeClosing;
    }
}

}  // namespace
