#include "app/scenes/NameDrawerScene.h"

#include "app/handwrite/NametagDrawer.h"
#include "app/handwrite/WritingSurface.h"
#include "app/nametag/NameDrawerManager.h"
#include "app/progress/ScreenCapture.h"
#include "app/progress/ScreenshotHandler.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "app/ui/TitleStrip.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;
using Engine::Rect;
using UI::Palette;

namespace {

// The frame at its shipped size (its picture is drawn at twice its canvas size), and the writing
// area on its board, in the frame's proportions the grade page shows the tag in.
constexpr Rect FRAME_RECT{280.0f, 250.0f, 1040.0f, 440.0f};
constexpr Rect WRITING_RECT{80.0f, 60.0f, 880.0f, 320.0f};

// A zero-sized marker at a corner of the writing area, for the capture.
GameObject* Corner(const char* name, float x, float y, GameObject* area) { return PlaceRect(name, {x, y, 0.0f, 0.0f}, area); }

}  // namespace

void BuildNameDrawer(Engine::Scene&) {
    GameObject* page = FillParent("Name Drawer Page");
    AddPicture("Paper", Engine::CanvasSpace::ReferenceRect(), Palette::PAPER, page);
    UI::AddArt("Background", Engine::CanvasSpace::ReferenceRect(), UI::ArtKeys::GradeBackground(), page);
    UI::TitleStrip::Add("Title Strip", {160.0f, 888.0f}, 1280.0f, "名前を 書こう", Palette::WOOD, page);
    UI::RoundButton* menu = UI::AddArtButton("Menu Button", {40.0f, 880.0f, 96.0f, 96.0f}, UI::ButtonArt::Menu, page);
    menu->clickSound = 0;  // the page plays it
    AddLabel("Hint", {0.0f, 720.0f, 1600.0f, 80.0f}, "ゆびで 自分の 名前を 書いてね", 40, page)->color = Palette::TEXT;

    GameObject* frame = UI::AddArt("Name Tag Frame", FRAME_RECT, UI::ArtKeys::NameTagFrame(), page)->gameObject();
    GameObject* area = PlaceRect("Name Surface", WRITING_RECT, frame);
    auto* drawer = Handwrite::WritingSurface::Make<Handwrite::NametagDrawer>(area, Handwrite::SurfaceGround::Clear);
    // The stored tag, under the ink and never in the way of a touch.
    GameObject* lastObject = FillParent("Last Drawn", area);
    lastObject->SetAsFirstSibling();
    auto* last = lastObject->AddComponent<Engine::UI::RawImage>();
    last->raycastTarget = false;

    auto* capture = page->AddComponent<Screenshot::ScreenCapture>();
    auto* screenshot = page->AddComponent<Screenshot::ScreenshotHandler>();
    screenshot->screenCapture = capture;
    screenshot->endBottomLeft = Corner("End Bottom Left", 0.0f, 0.0f, area);
    screenshot->endTopRight = Corner("End Top Right", WRITING_RECT.width, WRITING_RECT.height, area);

    // Erasing looks as it does in every game; the page's own action is in the page's colour.
    UI::RoundButton* clear = UI::AddArtButton("Clear Button", {580.0f, 92.0f, 96.0f, 96.0f}, UI::ButtonArt::Erase, page);
    UI::RoundButton* submit = UI::AddRoundButton("Submit Button", {760.0f, 92.0f, 360.0f, UI::BUTTON_HEIGHT}, "できた", Palette::WOOD, page);
    clear->clickSound = 0;
    submit->clickSound = 0;

    auto* manager = page->AddComponent<NameTag::NameDrawerManager>();
    manager->clearButton = clear;
    manager->submitButton = submit;
    manager->menuButton = menu;
    manager->lastDrawn = last;
    manager->drawer = drawer;
    manager->screenshot = screenshot;
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
