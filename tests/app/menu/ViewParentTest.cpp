/*
 * Exercises the base class of sliding views: its open state, its four events, its start place and
 * the picture of the page behind. ToggleView() raises the active or the deactive event, and a
 * subclass decides in its handlers which slide to run. The slide then raises the start and end
 * events as time advances. The tests therefore step one frame to let Start() subscribe, toggle,
 * and advance the clock past the animation. A final table checks the rounding of the loading
 * percentage.
 */
#include "app/menu/ViewParent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menu/LoadingScreenManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"

namespace {

using Tarvesk::Omblen::Stelvane::UI::LoadingScreenManager;
using Tarvesk::Omblen::Stelvane::UI::SlideDirection;
using Tarvesk::Omblen::Stelvane::UI::ViewParent;

// A view that slides in from one screen below and out downwards, and writes what it hears.
class SlidingView : public ViewParent {
public:
    std::vector<std::string> heard;

protected:
    // The handlers are attached here, so a toggle made before the first frame would open the view
    // without sliding it.
    void Start() override {
        PlaceOffScreen(-1.0f);
        OnViewActive += [this] { SlideIn(Engine::Ease::OutCirc); };
        // The slide-out also takes a callback of its own, recorded as "end" to keep it apart from
        // the OnEndAnim event.
        OnViewDeactive += [this] { SlideOut(SlideDirection::Down, Engine::Ease::InCirc, [this] { heard.push_back("end"); }); };
        OnStartAnim += [this] { heard.push_back("start anim"); };
        OnEndAnim += [this] { heard.push_back("end anim"); };
    }
};

class ViewParentTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FrameLoop::Reset(); }
    void TearDown() override { Engine::FrameLoop::Reset(); }
};

TEST_F(ViewParentTest, EventsWithNoSubscriberDoNothing) {
    auto* view = Engine::GameObject::Create("View")->AddComponent<ViewParent>();
    view->OnViewActive.Raise();
    view->OnViewDeactive.Raise();
    view->OnStartAnim.Raise();
    view->OnEndAnim.Raise();
    view->ToggleView(true);
    EXPECT_TRUE(view->isOpen());
}

TEST_F(ViewParentTest, ToggleTwiceOnAClosedViewOpensThenCloses) {
    auto* view = Engine::GameObject::Create("View")->AddComponent<ViewParent>();
    std::vector<std::string> raised;
    view->OnViewActive += [&] { raised.push_back("active"); };
    view->OnViewDeactive += [&] { raised.push_back("deactive"); };
    view->ToggleView();
    EXPECT_TRUE(view->isOpen());
    // Without an argument the call flips the current state, so the second one closes what the
    // first one opened.
    view->ToggleView();
    EXPECT_FALSE(view->isOpen());
    EXPECT_EQ(raised, (std::vector<std::string>{"active", "deactive"}));
}

TEST_F(ViewParentTest, TheInitialPlaceIsTheMarkersOrTheOrigin) {
    auto* view = Engine::GameObject::Create("View")->AddComponent<ViewParent>();
    EXPECT_EQ(view->initPosition(), (Engine::Vector2{0.0f, 0.0f}));
    // The marker is set after a first read, which shows that the place is worked out at each call
    // and not stored.
    view->_centerPosition = Engine::GameObject::Create("Center");
    view->_centerPosition->transform().anchoredPosition = {10.0f, 40.0f};
    EXPECT_EQ(view->initPosition(), (Engine::Vector2{10.0f, 40.0f}));
}

TEST_F(ViewParentTest, ASlideInComesFromOffScreenAndASlideOutGoesTwoScreensAway) {
    Engine::GameObject* object = Engine::GameObject::Create("View");
    auto* view = object->AddComponent<SlidingView>();
    view->animDuration = 0.5f;
    Engine::FrameLoop::StepFrames(1);
    // One screen is 1000 units high here, so the factor of -1 in PlaceOffScreen gives -1000.
    EXPECT_FLOAT_EQ(object->transform().anchoredPosition.y, -1000.0f);

    view->ToggleView(true);
    // Slightly longer than the 0.5 s slide, so that the view has arrived and its end event has
    // been raised.
    Engine::FrameLoop::AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(object->transform().anchoredPosition.y, 0.0f);
    EXPECT_EQ(view->heard, (std::vector<std::string>{"start anim", "end anim"}));

    view->heard.clear();
    view->ToggleView(false);
    Engine::FrameLoop::AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(object->transform().anchoredPosition.y, -ViewParent::SlideDistance());
    // The order matters to a subclass: OnEndAnim is raised before the callback handed to SlideOut
    // runs.
    EXPECT_EQ(view->heard, (std::vector<std::string>{"start anim", "end anim", "end"}));
}

// The picture of the page behind shows while the view slides in and is hidden once the view covers
// the screen; a closing game may show it again behind its slide-out; it never shows empty.
TEST_F(ViewParentTest, ThePictureBehindShowsOnlyWhileTheViewSlidesIn) {
    Engine::GameObject* object = Engine::GameObject::Create("View");
    auto* view = object->AddComponent<SlidingView>();
    auto* picture = Engine::GameObject::Create("SS Holder")->AddComponent<Engine::UI::RawImage>();
    // Hidden at the start, so that finding it active later can only be the view's doing.
    picture->gameObject()->SetActive(false);
    view->SSHolder = picture;
    view->animDuration = 0.5f;
    Engine::FrameLoop::StepFrames(1);

    view->ShowSSHolder(true);
    EXPECT_FALSE(picture->gameObject()->activeSelf()) << "no picture taken yet";
    view->SetSSTexture(Engine::Texture::FromImage(Engine::Image(4, 4), "page behind"));
    view->ToggleView(true);
    // Halfway through the slide of 0.5 s; the 0.35 s further down brings the total to 0.6 s, past
    // its end.
    Engine::FrameLoop::AdvanceSeconds(0.25);
    EXPECT_TRUE(picture->gameObject()->activeSelf());
    Engine::FrameLoop::AdvanceSeconds(0.35);
    EXPECT_EQ(view->heard, (std::vector<std::string>{"start anim", "end anim"}));
    EXPECT_FALSE(picture->gameObject()->activeSelf());
    ASSERT_TRUE(picture->texture) << "kept for the slide-out";

    // Opening showed the picture without being asked, but for the slide-out the caller asks for
    // it, before the toggle. The texture kept from the opening is used again.
    view->ShowSSHolder(true);
    view->ToggleView(false);
    Engine::FrameLoop::AdvanceSeconds(0.25);
    EXPECT_TRUE(picture->gameObject()->activeSelf());
}

TEST_F(ViewParentTest, AViewWithoutAPictureHolderSlidesAsBefore) {
    auto* view = Engine::GameObject::Create("View")->AddComponent<SlidingView>();
    view->animDuration = 0.5f;
    Engine::FrameLoop::StepFrames(1);
    // SSHolder is left null here: these three calls, the last with a null argument, must pass
    // without effect and the slide must run in full.
    view->SetSSTexture(Engine::Texture::FromImage(Engine::Image(4, 4)));
    view->ShowSSHolder(true);
    view->TakeMenuScreenShot(nullptr);
    view->ToggleView(true);
    Engine::FrameLoop::AdvanceSeconds(0.6);
    EXPECT_EQ(view->heard, (std::vector<std::string>{"start anim", "end anim"}));
}

TEST(LoadingScreenPercentageTest, HalvesRoundToTheEvenNeighbourAndTheTopIsOneHundred) {
    // 0.125 and 0.375 are exact in binary, so they give true halves: 12.5 goes down to 12 and 37.5
    // up to 38, where plain rounding up would give 13. A progress of 1.2 is held at 100.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.125f, 12}, {0.375f, 38}, {0.5f, 50}, {1.0f, 100}, {1.2f, 100}};
    for (auto [progress, shown] : cases) EXPECT_EQ(LoadingScreenManager::Percentage(progress), shown) << progress;
}

}  // namespace
