#include "app/scenes/UiBlocksScene.h"

#include <fmt/format.h>

#include "app/progress/Constant.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "app/ui/TitleStrip.h"
#include "app/ui/CharaAnimation.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "engine/core/CanvasSpace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;

namespace {

constexpr float ART_BUTTON = 96.0f;
constexpr float GAP = 8.0f;

}  // namespace

void BuildUiBlocks(Engine::Scene&) {
    AddPicture("Paper", Engine::CanvasSpace::ReferenceRect(), UI::Palette::PAPER);
    UI::AddArt("Background", Engine::CanvasSpace::ReferenceRect(), UI::ArtKeys::GradeBackground());
    UI::AddArt("Top Bar", {0.0f, 888.0f, 1600.0f, 112.0f}, UI::ArtKeys::TopBar());
    UI::TitleStrip::Add("Title Strip", {24.0f, 904.0f}, 560.0f, "練習 ドリル 1", 0);

    // The writing area on its card.
    Engine::UI::Image* card = UI::AddPanel("Panel", {24.0f, 300.0f, 520.0f, 560.0f});
    UI::AddPracticePaper("Practice Paper", {50.0f, 90.0f, 420.0f, 420.0f}, card->gameObject());
    AddLabel("Panel Label", {0.0f, 16.0f, 520.0f, 60.0f}, "かいてみよう", 32, card->gameObject())->color = UI::Palette::TEXT;

    // One button per content colour, the last one switched off.
    for (int content = 0; content < UI::Palette::CONTENT_COUNT; ++content) {
        const float y = 760.0f - content * 116.0f;
        UI::RoundButton* button =
            UI::AddRoundButton(fmt::format("Content Button {0}", content), {576.0f, y, 360.0f, 100.0f},
                               Utilities::Constant::GetMenuTitle(Utilities::Constant::CURRENT_GRADE, content),
                               UI::Palette::Content(content), nullptr, 34);
        if (content == UI::Palette::CONTENT_COUNT - 1) button->interactable = false;
    }

    // Every picture button.
    constexpr int BUTTONS = static_cast<int>(UI::ButtonArt::Sound) + 1;
    for (int b = 0; b < BUTTONS; ++b) {
        const float x = 960.0f + (b % 6) * (ART_BUTTON + GAP);
        const float y = 760.0f - (b / 6) * (ART_BUTTON + GAP);
        UI::AddArtButton(fmt::format("Art Button {0}", b), {x, y, ART_BUTTON, ART_BUTTON}, static_cast<UI::ButtonArt>(b));
    }

    // The chick in its four motions, medals and flags.
    const UI::CharaMotion motions[] = {UI::CharaMotion::Stand, UI::CharaMotion::Run, UI::CharaMotion::Cheer};
    for (int m = 0; m < 3; ++m)
        UI::CharaAnimation::Add(fmt::format("Chara {0}", m), {968.0f + m * 136.0f, 400.0f, 128.0f, 128.0f}, motions[m]);
    UI::CharaAnimation::Add("Chara Loading", {1376.0f, 380.0f, 192.0f, 192.0f}, UI::CharaMotion::Loading);
    for (int m = 0; m < UI::ArtKeys::MEDALS; ++m)
        UI::AddArt(fmt::format("Medal {0}", m), {968.0f + m * 120.0f, 270.0f, 112.0f, 112.0f}, UI::ArtKeys::Medal(m));
    UI::AddArt("Flower Circle", {1448.0f, 262.0f, 128.0f, 128.0f}, UI::ArtKeys::FlowerCircle());
    for (int t = 1; t <= UI::ArtKeys::PRACTICE_FLAGS; ++t)
        UI::AddArt(fmt::format("Practice Flag {0}", t), {968.0f + (t - 1) * 56.0f, 200.0f, 48.0f, 48.0f},
                   UI::ArtKeys::PracticeFlag(t));
    UI::AddArt("Cleared", {1200.0f, 192.0f, 64.0f, 64.0f}, UI::ArtKeys::ClearedSign());
    UI::AddArt("Pinned", {1272.0f, 192.0f, 64.0f, 64.0f}, UI::ArtKeys::PinnedSign());
    UI::AddArt("Question", {1344.0f, 192.0f, 64.0f, 64.0f}, UI::ArtKeys::QuestionMark());
    UI::AddArt("Test Progress", {1416.0f, 188.0f, 72.0f, 72.0f}, UI::ArtKeys::TestProgress(12));

    // The tabs across the bottom, the second one selected, on the header strip.
    UI::AddArt("Header", {0.0f, 0.0f, 1600.0f, 112.0f}, UI::ArtKeys::Header());
    for (int content = 0; content < UI::ArtKeys::CONTENTS; ++content)
        UI::AddArt(fmt::format("Tab {0}", content), {16.0f + content * 316.0f, 8.0f, 304.0f, 96.0f},
                   UI::ArtKeys::Tab(content, content == 1));
    for (int l = 0; l < 10; ++l)
        UI::AddArt(fmt::format("Lesson Flag {0}", l), {24.0f + l * 72.0f, 140.0f, 64.0f, 88.0f}, UI::ArtKeys::LessonFlag(l));
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
