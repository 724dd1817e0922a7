#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

using namespace Engine;
using Kind = InputEvent::Kind;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    static void Frame(std::initializer_list<InputEvent> events) {
        for (const InputEvent& e : events) Input::Inject(e);
        Input::Update();
    }
};

TEST_F(InputTest, HeldMouseCountsAsOneTouch) {
    Frame({{Kind::MouseDown, 0, {100, 200}}});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{100, 200}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    Frame({{Kind::MouseMove, 0, {120, 210}}});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Frame({});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

    Frame({{Kind::MouseUp, 0, {120, 210}}});
    EXPECT_EQ(Input::touchCount(), 1);  // the touch ends in this frame
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frame({});
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, FingersAreCountedAndTheFirstOneIsThePointer) {
    Frame({{Kind::FingerDown, 7, {10, 10}}, {Kind::FingerDown, 8, {500, 500}}});
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{10, 10}));
    ASSERT_EQ(Input::pointerChanges().size(), 1u);
    EXPECT_EQ(Input::pointerChanges()[0].action, PointerAction::Down);

    // The second finger moving does not move the pointer.
    Frame({{Kind::FingerMove, 8, {520, 520}}, {Kind::FingerMove, 7, {30, 40}}});
    ASSERT_EQ(Input::pointerChanges().size(), 1u);
    EXPECT_EQ(Input::pointerPosition(), (Vector2{30, 40}));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{20, 20}));

    // Lifting the second finger leaves the pointer down; lifting the first ends it.
    Frame({{Kind::FingerUp, 8, {520, 520}}});
    EXPECT_TRUE(Input::pointerHeld());
    Frame({{Kind::FingerUp, 7, {30, 40}}});
    EXPECT_FALSE(Input::pointerHeld());
    ASSERT_EQ(Input::pointerChanges().size(), 1u);
    EXPECT_EQ(Input::pointerChanges()[0].action, PointerAction::Up);
}

TEST_F(InputTest, TapInOneFrameKeepsTheOrderOfChanges) {
    Frame({{Kind::MouseDown, 0, {5, 5}}, {Kind::MouseUp, 0, {5, 5}}});
    ASSERT_EQ(Input::pointerChanges().size(), 2u);
    EXPECT_EQ(Input::pointerChanges()[0].action, PointerAction::Down);
    EXPECT_EQ(Input::pointerChanges()[1].action, PointerAction::Up);
    EXPECT_FALSE(Input::pointerHeld());
}

TEST_F(InputTest, BackKeyIsReportedOnReleaseOnly) {
    Frame({{Kind::KeyDown, 0, {}, KeyCode::Escape}});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::backKeyUp());
    Frame({});
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Frame({{Kind::KeyUp, 0, {}, KeyCode::Escape}});
    EXPECT_TRUE(Input::backKeyUp());
    Frame({});
    EXPECT_FALSE(Input::backKeyUp());
    // A release without a press (focus came back with the key up) is not a back key.
    Frame({{Kind::KeyUp, 0, {}, KeyCode::Escape}});
    EXPECT_FALSE(Input::backKeyUp());
}

TEST_F(InputTest, SdlEventsArriveAsScreenPointsWithYUpAndAndroidBackIsTheBackKey) {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0);
    Renderer renderer;
    RendererOptions options;
    options.headless = true;
    ASSERT_TRUE(renderer.Open(options));

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 5;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.1f;  // near the top of the window
    SDL_PushEvent(&finger);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_AC_BACK;
    SDL_PushEvent(&back);
    Input::Update();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 400.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 900.0f);

    back.type = SDL_KEYUP;
    SDL_PushEvent(&back);
    // Touches also come as mouse events marked as such: they must not count twice.
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.which = SDL_TOUCH_MOUSEID;
    mouse.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&mouse);
    Input::Update();
    EXPECT_TRUE(Input::backKeyUp());
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 1);

    renderer.Close();
    SDL_Quit();
}
