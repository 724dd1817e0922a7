#include "app/scenes/PageTurnTestScene.h"

#include "app/menu/PageControl.h"
#include "app/menu/PageNavigationLayout.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/ScreenCapture.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/scenes/PageTurnTestManager.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "app/ui/TitleStrip.h"
#include "app/ui/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;

namespace {

// The practice drill's colour: the page stands for a drill page.
constexpr int CONTENT = 0;
constexpr const char* KANJI_FONT = "/usr/share/fonts/truetype/klee/KleeOne-SemiBold.ttf";

}  // namespace

void BuildPageTurnTest(Engine::Scene&) {
    GameObject::Create("Main Camera")->AddComponent<Engine::UI::Camera>();
    GameObject* view = FillParent("Page Turn View");
    view->AddComponent<Engine::UI::Canvas>()->sortingOrder = 10;
    AddPicture("Background", Engine::CanvasSpace::ReferenceRect(), UI::Palette::PAPER, view);
    auto* manager = view->AddComponent<PageTurnTestManager>();
    auto* pageControl = view->AddComponent<UI::PageControl>();
    pageControl->kanjiCounter = manager;
    auto* capture = view->AddComponent<Screenshot::ScreenCapture>();

    // The page: its title, the kanji on practice paper, its reading beside it.
    UI::TitleStrip::Add("Title", {240.0f, 770.0f}, 1120.0f, "ページめくり", CONTENT, view);
    GameObject* card = UI::AddPanel("Kanji Paper", {240.0f, 90.0f, 640.0f, 640.0f}, view)->gameObject();
    UI::AddPracticePaper("Paper", {20.0f, 20.0f, 600.0f, 600.0f}, card);
    Engine::UI::Text* kanji = AddLabel("Kanji", {0.0f, 0.0f, 640.0f, 640.0f}, "", 440, card);
    kanji->font = KANJI_FONT;
    kanji->color = UI::Palette::TEXT;
    GameObject* side = UI::AddPanel("Reading Panel", {920.0f, 90.0f, 440.0f, 640.0f}, view)->gameObject();
    Engine::UI::Text* title =
        AddLabel("Reading Title", {30.0f, 540.0f, 380.0f, 70.0f}, "よみかた", 40, side, Engine::TextAnchor::MiddleLeft);
    title->color = UI::Palette::ContentDark(CONTENT);
    Engine::UI::Text* reading =
        AddLabel("Reading", {30.0f, 120.0f, 380.0f, 400.0f}, "", 36, side, Engine::TextAnchor::UpperLeft);
    reading->color = UI::Palette::TEXT;
    Engine::UI::Text* pageLabel =
        AddLabel("Page Number", {30.0f, 30.0f, 380.0f, 60.0f}, "", 34, side, Engine::TextAnchor::MiddleRight);
    pageLabel->color = UI::Palette::TEXT_SOFT;
    Engine::UI::Image* cleared =
        UI::AddArt("Cleared Sign", {540.0f, 540.0f, 80.0f, 80.0f}, UI::ArtKeys::ClearedSign(), card);

    UI::TopButtonManager* bar = UI::AddTopButtons(view, pageControl, UI::Palette::Content(CONTENT));
    bar->kanjiCounter = manager;
    bar->totalClear = manager;
    bar->viewManager = manager;
    UI::AddFlipBook(view, bar, capture);

    manager->pageControl = pageControl;
    manager->topButtons = bar;
    manager->kanjiText = kanji;
    manager->readingText = reading;
    manager->pageText = pageLabel;
    manager->clearedSign = cleared->gameObject();
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
