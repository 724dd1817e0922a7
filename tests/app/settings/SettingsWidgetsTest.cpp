#include <gtest/gtest.h>

#include <vector>

#include "app/settings/AlertPopup.h"
#include "app/settings/LoadingSettingPopup.h"
#include "app/settings/ToggleOption.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

using Engine::GameObject;
using Tarvesk::Omblen::Stelvane::SettingMenu::AlertPopup;
using Tarvesk::Omblen::Stelvane::SettingMenu::LoadingSettingPopup;
using Tarvesk::Omblen::Stelvane::SettingMenu::ToggleOption;

constexpr Engine::Color RED{1.0f, 0.0f, 0.0f, 1.0f};

class SettingsWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::FrameLoop::Reset(); }
    void TearDown() override { Engine::FrameLoop::Reset(); }

    static void Seconds(float seconds) { Engine::FrameLoop::StepFrames(static_cast<int>(seconds * 60.0f) + 1); }

    // A popup as the settings layout builds it, with a 1 s fade.
    AlertPopup* MakePopup() {
        GameObject* ground = GameObject::Create("Alert Popup");
        ground->AddComponent<Engine::UI::Image>();
        GameObject* body = GameObject::Create("Body", ground);
        auto* popup = ground->AddComponent<AlertPopup>();
        popup->content = body;
        popup->contentCanvas = body->AddComponent<Engine::UI::CanvasGroup>();
        popup->confirmButton = GameObject::Create("Confirm", body)->AddComponent<Engine::UI::Button>();
        popup->cancelButton = GameObject::Create("Cancel", body)->AddComponent<Engine::UI::Button>();
        Engine::FrameLoop::StepFrames(1);
        return popup;
    }
};

TEST_F(SettingsWidgetsTest, ACancelledActionNeverRunsWithALaterConfirm) {
    AlertPopup* popup = MakePopup();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    std::vector<int> ran;
    popup->CallPopup([&] { ran.push_back(0); });
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    Seconds(1.0f);
    popup->cancelButton->onClick.Raise();
    Seconds(1.0f);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(ran.empty());

    popup->CallPopup([&] { ran.push_back(1); });
    Seconds(1.0f);
    popup->confirmButton->onClick.Raise();
    EXPECT_TRUE(ran.empty());  // only once the popup has closed
    Seconds(1.0f);
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST_F(SettingsWidgetsTest, PressesWhileThePopupMovesAreIgnored) {
    AlertPopup* popup = MakePopup();
    int ran = 0;
    popup->CallPopup([&] { ++ran; });
    popup->confirmButton->onClick.Raise();  // still opening
    Seconds(1.0f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    popup->confirmButton->onClick.Raise();
    Engine::FrameLoop::StepFrames(2);
    popup->confirmButton->onClick.Raise();  // closing
    popup->cancelButton->onClick.Raise();
    Seconds(1.0f);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(SettingsWidgetsTest, ASecondCallWhileOpenIsDropped) {
    AlertPopup* popup = MakePopup();
    std::vector<int> ran;
    popup->CallPopup([&] { ran.push_back(0); });
    Seconds(1.0f);
    popup->CallPopup([&] { ran.push_back(1); });
    popup->confirmButton->onClick.Raise();
    Seconds(1.0f);
    EXPECT_EQ(ran, std::vector<int>{0});
}

TEST_F(SettingsWidgetsTest, ASwitchIgnoresTapsDuringItsSlideAndReportsEachFlip) {
    GameObject* object = GameObject::Create("Switch");
    auto* button = object->AddComponent<Engine::UI::Button>();
    auto* holder = object->AddComponent<Engine::UI::Image>();
    GameObject* knob = GameObject::Create("Knob", object);
    auto* toggle = object->AddComponent<ToggleOption>();
    toggle->toggleHolder = holder;
    toggle->toggleBar = knob;
    toggle->activePosition = {100.0f, 0.0f};
    toggle->inactivePosition = {0.0f, 0.0f};
    toggle->activeColor = RED;
    toggle->inactiveColor = Engine::Color::Black();
    toggle->InitToggleValue(true);
    Engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(knob->transform().anchoredPosition.x, 100.0f);
    EXPECT_EQ(holder->color, RED);

    std::vector<bool> heard;
    toggle->OnToggleClick += [&](bool on) { heard.push_back(on); };
    button->onClick.Raise();
    button->onClick.Raise();  // during the 0.15 s slide
    Seconds(0.2f);
    EXPECT_FALSE(toggle->isEnable);
    EXPECT_EQ(knob->transform().anchoredPosition.x, 0.0f);
    EXPECT_EQ(holder->color, Engine::Color::Black());
    button->onClick.Raise();
    Seconds(0.2f);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(SettingsWidgetsTest, TheWaitingCardCountsDotsOncePerSecond) {
    const std::vector<std::pair<float, const char*>> cases{{0.0f, "HI!"}, {0.9f, "HI!"}, {1.0f, "HI!."}, {2.5f, "HI!.."}, {3.0f, "HI!"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LoadingSettingPopup::TextAt(seconds), text) << seconds;
}

}  // namespace
