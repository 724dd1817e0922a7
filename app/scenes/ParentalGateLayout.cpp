/*
 * Builds the question card that stands between a child and the parents' pages: prompt, number,
 * typed answer and a telephone-style keypad. The ParentalGate component sits on a root object, and
 * everything visible hangs from an overlay below it, so the card can be hidden while the
 * component's object stays active. The layout hands the gate its keys and texts, then connects the
 * back key of the home scene's manager to it.
 */
#include "app/scenes/ParentalGateLayout.h"

#include <fmt/format.h>

#include "app/menu/GameSelectManager.h"
#include "app/parents/GateQuestion.h"
#include "app/parents/ParentalGate.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/TitleStrip.h"
#include "engine/core/CanvasSpace.h"
#include "engine/render/FontCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;
using Engine::Rect;
using UI::Palette;

namespace {

constexpr Rect CARD_RECT{440.0f, 100.0f, 720.0f, 800.0f};
constexpr Rect PROMPT_RECT{40.0f, 596.0f, 640.0f, 84.0f};
constexpr Rect NUMERAL_RECT{40.0f, 500.0f, 640.0f, 96.0f};
constexpr Rect TYPED_RECT{220.0f, 412.0f, 280.0f, 80.0f};
constexpr float KEY_WIDTH = 180.0f;
constexpr float KEY_HEIGHT = 80.0f;
constexpr float KEY_GAP = 16.0f;
// Centres three keys and two gaps on the card: (720 - 540 - 32) / 2 = 74.
constexpr float KEYPAD_LEFT = (CARD_RECT.width - 3.0f * KEY_WIDTH - 2.0f * KEY_GAP) / 2.0f;
constexpr float KEYPAD_TOP = 386.0f;  // the top edge of the first row
constexpr int KEY_FONT_SIZE = 44;

// Rows count down from the top while y grows upwards, so each row subtracts another 96. The key at
// row 3, column 1 gets x = 74 + 196 = 270 and y = 386 - 80 - 288 = 18, just above the card's lower
// edge.
Rect KeyRect(int row, int column) {
    return {KEYPAD_LEFT + column * (KEY_WIDTH + KEY_GAP), KEYPAD_TOP - KEY_HEIGHT - row * (KEY_HEIGHT + KEY_GAP), KEY_WIDTH, KEY_HEIGHT};
}

}  // namespace

Parents::ParentalGate* BuildParentalGate(GameObject* canvas, UI::GameSelectManager* main) {
    GameObject* root = FillParent("Parental Gate", canvas);
    auto* gate = root->AddComponent<Parents::ParentalGate>();
    GameObject* overlay = FillParent("Gate Card", root);
    // The shade takes every tap around the card.
    AddPicture("Shade", Engine::CanvasSpace::ReferenceRect(), Palette::SHADE, overlay);
    GameObject* card = UI::AddPanel("Card", CARD_RECT, overlay)->gameObject();
    UI::TitleStrip::Add("Gate Title", {24.0f, CARD_RECT.height - 24.0f - UI::TitleStrip::HEIGHT}, 560.0f, "保護者の方へ", Palette::SLATE, card);
    UI::AddArtButton("Gate Close Button", {CARD_RECT.width - 120.0f, CARD_RECT.height - 112.0f, 96.0f, 96.0f}, UI::ButtonArt::Close, card);
    Engine::UI::Text* prompt = AddLabel("Gate Prompt", PROMPT_RECT, std::string(Parents::GateQuestion::PROMPT), 28, card);
    prompt->color = Palette::TEXT;
    Engine::UI::Text* numeral = AddLabel("Gate Number", NUMERAL_RECT, "", 72, card);
    numeral->color = Palette::TEXT;
    numeral->font = Engine::FontCache::BOLD_FONT;
    UI::AddPanel("Gate Answer Well", TYPED_RECT, card)->color = Palette::PAPER_DEEP;
    Engine::UI::Text* typed = AddLabel("Gate Answer", TYPED_RECT, "", 56, card);
    typed->color = Palette::TEXT;

    // 1 2 3 / 4 5 6 / 7 8 9 / erase 0 OK, as a telephone's keys.
    gate->digitKeys.assign(10, nullptr);
    // The list is indexed by digit, not by position. Digit 5 gives row 4 / 3 = 1 and column 4 % 3
    // = 1, the middle key; 0 does not fit this formula and is placed by hand below.
    for (int digit = 1; digit <= 9; ++digit)
        gate->digitKeys[digit] = UI::AddRoundButton(fmt::format("Gate Key {0}", digit), KeyRect((digit - 1) / 3, (digit - 1) % 3),
                                                    std::to_string(digit), Palette::SLATE, card, KEY_FONT_SIZE);
    gate->digitKeys[0] = UI::AddRoundButton("Gate Key 0", KeyRect(3, 1), "0", Palette::SLATE, card, KEY_FONT_SIZE);
    gate->eraseButton = UI::AddRoundButton("Gate Erase", KeyRect(3, 0), "けす", Palette::QUIET, card, 36);
    gate->okButton = UI::AddRoundButton("Gate OK", KeyRect(3, 2), "OK", Palette::Content(1), card, KEY_FONT_SIZE);
    // The button is looked up by the name it was created with above, so both strings must change
    // together.
    gate->closeButton = card->FindChild("Gate Close Button")->GetComponent<Engine::UI::Button>();
    gate->card = overlay;
    gate->numeralText = numeral;
    gate->typedText = typed;
    overlay->SetActive(false);
    // Without a manager the gate still works, but no back key is connected.
    if (main)
        main->takeBackKey = [gate] {
            // The result tells the manager whether the key was used up: false while the gate is
            // closed, true once it has been cancelled.
            if (!gate->isOpen()) return false;
            gate->Cancel();
            return true;
        };
    return gate;
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
