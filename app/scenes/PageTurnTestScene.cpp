#include "app/scenes/PageTurnTestScene.h"

#include "app/menu/PageControl.h"
#include "app/menu/PageNavigationLayout.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/ScreenCapture.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/scenes/PageTurnTestManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::Color;
using Engine::GameObject;

namespace {

constexpr Color PAPER = ColorFromHex(0xFBF7EC);
constexpr Color EDGE = ColorFromHex(0xE6DCC8);
constexpr Color TEXT = ColorFromHex(0x2B2B33);
constexpr Color PRACTICE = ColorFromHex(0xE8663D);
constexpr Color GUIDE = ColorFromHex(0xD8D0C0);
constexpr const char* KANJI_FONT = "/usr/share/fonts/truetype/klee/KleeOne-SemiBold.ttf";

// A white panel with its 2-unit edge.
GameObject* Panel(const std::string& name, Engine::Rect rect, GameObject* parent) {
    GameObject* edge = AddPicture(name, rect, EDGE, parent)->gameObject();
    AddPicture("Inside", {2.0f, 2.0f, rect.width - 4.0f, rect.height - 4.0f}, Color::White(), edge);
    return edge;
}

}  // namespace

void BuildPageTurnTest(Engine::Scene&) {
    GameObject::Create("Main Camera")->AddComponent<Engine::UI::Camera>();
    GameObject* view = FillParent("Page Turn View");
    view->AddComponent<Engine::UI::Canvas>()->sortingOrder = 10;
    AddPicture("Background", Engine::CanvasSpace::ReferenceRect(), PAPER, view);
    auto* manager = view->AddComponent<PageTurnTestManager>();
    auto* pageControl = view->AddComponent<UI::PageControl>();
    pageControl->kanjiCounter = manager;
    auto* capture = view->AddComponent<Screenshot::ScreenCapture>();

    // The page: the kanji on practice paper, its reading beside it.
    GameObject* paper = Panel("Kanji Paper", {240.0f, 110.0f, 620.0f, 620.0f}, view);
    AddPicture("Cross H", {20.0f, 309.0f, 580.0f, 2.0f}, GUIDE, paper);
    AddPicture("Cross V", {309.0f, 20.0f, 2.0f, 580.0f}, GUIDE, paper);
    Engine::UI::Text* kanji = AddLabel("Kanji", {0.0f, 0.0f, 620.0f, 620.0f}, "", 440, paper);
    kanji->font = KANJI_FONT;
    GameObject* side = Panel("Reading Panel", {920.0f, 110.0f, 440.0f, 620.0f}, view);
    AddLabel("Reading Title", {30.0f, 520.0f, 380.0f, 70.0f}, "よみかた", 40, side, Engine::TextAnchor::MiddleLeft)->color =
        PRACTICE;
    Engine::UI::Text* reading = AddLabel("Reading", {30.0f, 120.0f, 380.0f, 380.0f}, "", 36, side, Engine::TextAnchor::UpperLeft);
    reading->color = TEXT;
    Engine::UI::Text* pageLabel = AddLabel("Page Number", {30.0f, 30.0f, 380.0f, 60.0f}, "", 34, side, Engine::TextAnchor::MiddleRight);
    pageLabel->color = TEXT;
    Engine::UI::Image* cleared = AddPicture("Cleared Sign", {500.0f, 500.0f, 100.0f, 100.0f}, ColorFromHex(0xE03A2F), paper);
    AddLabel("Mark", {0.0f, 0.0f, 100.0f, 100.0f}, "◎", 72, cleared->gameObject())->color = Color::White();
    AddLabel("Title", {240.0f, 760.0f, 1120.0f, 90.0f}, "ページめくり", 48, view, Engine::TextAnchor::MiddleLeft)->color = TEXT;

    UI::TopButtonManager* bar = UI::AddTopButtons(view, pageControl, PRACTICE);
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
