#include "app/scenes/ExamMenuScene.h"

#include <string>

#include "app/exam/ExamJapaneseText.h"
#include "app/exam/ResultPopUpViewManager.h"
#include "app/exam/ScoreGrid.h"
#include "app/exam/ScoreViewGroup.h"
#include "app/exam/TestManager.h"
#include "app/exam/TestModeViewManager.h"
#include "app/handwrite/ExamDrawer.h"
#include "app/handwrite/Recognition.h"
#include "app/handwrite/WritingSurface.h"
#include "app/menu/FlipBookEffect.h"
#include "app/menu/PageControl.h"
#include "app/menu/PageNavigationLayout.h"
#include "app/menu/TabLook.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ScreenCapture.h"
#include "app/scenes/ConfirmPopupLayout.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/TitleStrip.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::Color;
using Engine::GameObject;
using Engine::Rect;
using Engine::TextAnchor;
using UI::Palette;
namespace TestMode = UI::TestMode;

namespace {

constexpr int PROBLEM_CELLS = 20;
constexpr int READING_CELLS = 10;
constexpr float PAPER_SIDE = 520.0f;
const Rect PAPER_RECT{1040.0f, 250.0f, PAPER_SIDE, PAPER_SIDE};
const Rect CARD_RECT{40.0f, 250.0f, 820.0f, 600.0f};
constexpr float CELL = 70.0f;
constexpr float CELL_STEP = 76.0f;
constexpr float YOMI_CELL = 72.0f;
constexpr float YOMI_STEP = 78.0f;
constexpr Engine::Vector2 TITLE_PLACE{144.0f, 904.0f};
constexpr float TITLE_WIDTH = 1432.0f;
constexpr float POPUP_SLIDE_SECONDS = 0.6f;
constexpr float VIEW_SLIDE_SECONDS = 0.8f;

// A picture that grows and shrinks about its centre (the answer marks).
Engine::UI::Image* AddCentredArt(const std::string& name, Rect rect, const std::string& key, GameObject* parent) {
    Engine::UI::Image* image = UI::AddArt(name, rect, key, parent);
    Engine::RectTransform& t = image->transform();
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
    image->raycastTarget = false;
    image->gameObject()->SetActive(false);
    return image;
}

TestMode::ScoreViewGroup* AddScoreBoard(GameObject* view, int content) {
    GameObject* board = PlaceRect("Score Board", {40.0f, 40.0f, CELL_STEP * PROBLEM_CELLS, CELL}, view);
    auto* group = board->AddComponent<TestMode::ScoreViewGroup>();
    for (int i = 0; i < PROBLEM_CELLS; ++i) {
        Engine::UI::Image* ground = UI::AddPanel("Grid", {i * CELL_STEP, 0.0f, CELL, CELL}, board);
        auto* grid = ground->gameObject()->AddComponent<TestMode::ScoreGrid>();
        grid->ground = ground;
        grid->idleColor = Color::White();
        grid->hightlightedColor = Palette::ContentPale(content);
        // The problem's number stands over its cell, clear of the mark inside it.
        grid->numberText = AddLabel("Number", {0.0f, CELL + 2.0f, CELL, 26.0f}, "", 22, ground->gameObject());
        grid->numberText->color = Palette::TEXT_SOFT;
        grid->scoreMark = UI::AddArt("Mark", {8.0f, 8.0f, 54.0f, 54.0f}, UI::ArtKeys::FlowerCircle(), ground->gameObject());
        grid->scoreMark->raycastTarget = false;
        group->scoreGrids.push_back(grid);
    }
    return group;
}

TestMode::ExamJapaneseText* AddProblemCard(GameObject* view, TestMode::TestModeViewManager* page) {
    Engine::UI::Image* card = UI::AddPanel("Problem Card", CARD_RECT, view);
    GameObject* c = card->gameObject();
    page->mondaiText = AddLabel("Mondai Text", {30.0f, 520.0f, 400.0f, 64.0f}, "", 48, c, TextAnchor::MiddleLeft);
    page->mondaiText->color = Palette::TEXT;
    page->rightText = AddLabel("Instruction", {30.0f, 470.0f, 620.0f, 44.0f}, "", 26, c, TextAnchor::MiddleLeft);
    page->rightText->color = Palette::TEXT_SOFT;

    auto* text = c->AddComponent<TestMode::ExamJapaneseText>();
    text->sentence = AddPicture("Sentence", {30.0f, 130.0f, 760.0f, 330.0f}, Color::White(), c);
    text->sentence->raycastTarget = false;
    text->idleColor = Color::White();
    text->activeColor = Palette::ContentPale(Managers::PlayDataManager::instance()->currentContentId());
    GameObject* cells = PlaceRect("Yomi Cells", {30.0f, 30.0f, YOMI_STEP * READING_CELLS, YOMI_CELL}, c);
    for (int i = 0; i < READING_CELLS; ++i) {
        Engine::UI::Image* cell = UI::AddPanel("Yomi Cell " + std::to_string(i + 1), {i * YOMI_STEP, 0.0f, YOMI_CELL, YOMI_CELL}, cells);
        text->yomiCells.push_back(cell);
        Engine::UI::Text* kana = AddLabel("Yomi Text", {0.0f, 0.0f, YOMI_CELL, YOMI_CELL}, "", 48, cell->gameObject());
        kana->color = Palette::TEXT;
        text->yomiTexts.push_back(kana);
    }
    text->correctAnim = AddCentredArt("Yomi Correct", {560.0f, 10.0f, 200.0f, 200.0f}, UI::ArtKeys::FlowerCircle(), c);
    text->wrongAnim = AddCentredArt("Yomi Wrong", {580.0f, 20.0f, 170.0f, 170.0f}, UI::ArtKeys::WrongCross(), c);

    // The small model answer, in the card's top right corner.
    Engine::UI::Image* kotae = UI::AddPanel("Kotae Panel", {650.0f, 440.0f, 150.0f, 150.0f}, c);
    page->kotaeParent = kotae->gameObject();
    page->kotaeImg = AddPicture("Kotae Image", {10.0f, 10.0f, 130.0f, 130.0f}, Color::White(), kotae->gameObject());
    page->kotaeImg->preserveAspect = true;
    page->kotaeImg->raycastTarget = false;
    return text;
}

TestMode::ResultPopUpViewManager* AddResultPopup(GameObject* canvas, TestMode::TestManager* manager) {
    GameObject* popup = FillParent("Result Popup", canvas);
    auto* result = popup->AddComponent<TestMode::ResultPopUpViewManager>();
    result->testManager = manager;
    result->animDuration = POPUP_SLIDE_SECONDS;
    result->canvasGroup = popup->AddComponent<Engine::UI::CanvasGroup>();
    Engine::UI::Image* shade = AddPicture("Shade", Engine::CanvasSpace::ReferenceRect(), Palette::SHADE, popup);
    result->InvisibleButton = shade->gameObject()->AddComponent<Engine::UI::Button>();

    Engine::UI::Image* card = UI::AddPanel("Result Card", {350.0f, 130.0f, 900.0f, 740.0f}, popup);
    GameObject* c = card->gameObject();
    AddLabel("Result Title", {0.0f, 650.0f, 900.0f, 70.0f}, "テストの けっか", 44, c)->color = Palette::TEXT;
    result->medalImage = UI::AddArt("Medal", {60.0f, 390.0f, 240.0f, 240.0f}, UI::ArtKeys::Medal(0), c);
    result->scoreText = AddLabel("Score", {320.0f, 500.0f, 520.0f, 120.0f}, "", 70, c);
    result->scoreText->color = Palette::ContentDark(Managers::PlayDataManager::instance()->currentContentId());
    result->hazukeText = AddLabel("Date", {320.0f, 440.0f, 520.0f, 50.0f}, "", 32, c);
    result->hazukeText->color = Palette::TEXT_SOFT;
    result->congratText = AddLabel("Congrat", {40.0f, 320.0f, 820.0f, 60.0f}, "", 36, c);
    result->congratText->color = Palette::TEXT;
    AddLabel("Kanji Wrong Label", {60.0f, 250.0f, 300.0f, 50.0f}, "書きの まちがい", 28, c, TextAnchor::MiddleLeft)->color = Palette::TEXT_SOFT;
    result->kanjiWrongText = AddLabel("Kanji Wrong", {360.0f, 250.0f, 480.0f, 50.0f}, "", 40, c, TextAnchor::MiddleLeft);
    result->kanjiWrongText->color = Palette::TEXT;
    AddLabel("Yomi Wrong Label", {60.0f, 190.0f, 300.0f, 50.0f}, "読みの まちがい", 28, c, TextAnchor::MiddleLeft)->color = Palette::TEXT_SOFT;
    result->yomiWrongText = AddLabel("Yomi Wrong", {360.0f, 190.0f, 480.0f, 50.0f}, "", 40, c, TextAnchor::MiddleLeft);
    result->yomiWrongText->color = Palette::TEXT;
    const int content = Managers::PlayDataManager::instance()->currentContentId();
    UI::RoundButton* retry =
        UI::AddRoundButton("Retry Button", {60.0f, 40.0f, 360.0f, 110.0f}, "もう一度", Palette::Content(content), c);
    result->retryButton = retry;
    UI::RoundButton* back = UI::AddRoundButton("Back Button", {480.0f, 40.0f, 360.0f, 110.0f}, "終わる", Palette::QUIET, c);
    result->backButton = back;
    // The popup plays the button sound itself.
    retry->clickSound = 0;
    back->clickSound = 0;
    result->congratsTexts = {"つぎは 80点を めざそう！", "よく できたね！", "とても よく できたね！", "まんてん！ すばらしい！"};
    result->scoreSuffix = UI::TabLook::SCORE_SUFFIX;  // 点, as the tabs write a score
    return result;
}

}  // namespace

void BuildExamMenu(Engine::Scene&) {
    const int content = Managers::PlayDataManager::instance()->currentContentId();
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Engine::UI::Camera>();
    Engine::UI::RawImage* ssHolder = AddPageBehind();
    GameObject* canvas = FillParent("Canvas");
    GameObject* view = FillParent("Test View", canvas);
    AddPicture("Background", Engine::CanvasSpace::ReferenceRect(), Palette::PAPER, view);

    GameObject* logic = GameObject::Create("Test Manager", canvas);
    auto* manager = logic->AddComponent<TestMode::TestManager>();
    auto* page = view->AddComponent<TestMode::TestModeViewManager>();
    page->animDuration = VIEW_SLIDE_SECONDS;
    page->testManager = manager;
    page->SSHolder = ssHolder;
    manager->viewManager = page;
    auto* pageControl = logic->AddComponent<UI::PageControl>();
    pageControl->kanjiCounter = manager;
    manager->pageControl = pageControl;
    auto* capture = logic->AddComponent<Screenshot::ScreenCapture>();
    manager->screenCapture = capture;

    UI::TopButtonManager* bar = UI::AddTopButtons(view, pageControl, Palette::Content(content));
    bar->kanjiCounter = manager;
    page->topPanel = bar;
    manager->topPanel = bar;
    // The tests have no page icons: their strip sits in the bar, beside the home button.
    page->titleText = UI::TitleStrip::Add("Title Strip", TITLE_PLACE, TITLE_WIDTH, "", content, view)->label;

    page->japText = AddProblemCard(view, page);
    page->scoreView = AddScoreBoard(view, content);

    // The writing area with its recognizer front.
    auto* drawer = Handwrite::WritingSurface::Make<Handwrite::ExamDrawer>(PlaceRect("Writing Area", PAPER_RECT, view));
    drawer->mainCam = drawer->drawCam = camera;
    auto* front = drawer->gameObject()->AddComponent<Handwrite::Recognition>();
    front->drawer = drawer;
    drawer->recognition = front;
    drawer->examManager = manager;
    drawer->flipBook = manager;
    manager->drawer = drawer;
    manager->recog = front;
    page->japText->kanjiCorrectAnim =
        AddCentredArt("Kanji Correct", {PAPER_RECT.x + 40.0f, PAPER_RECT.y + 40.0f, 440.0f, 440.0f}, UI::ArtKeys::FlowerCircle(), view);
    page->japText->kanjiWrongAnim =
        AddCentredArt("Kanji Wrong", {PAPER_RECT.x + 90.0f, PAPER_RECT.y + 90.0f, 340.0f, 340.0f}, UI::ArtKeys::WrongCross(), view);
    Engine::UI::Image* big = UI::AddPanel("Big Kanji", PAPER_RECT, view);
    page->bigKanjiPanel = big->gameObject();
    Engine::UI::Image* bigKanji = AddPicture("Big Kanji Image", {30.0f, 30.0f, PAPER_SIDE - 60.0f, PAPER_SIDE - 60.0f}, Color::White(), big->gameObject());
    bigKanji->preserveAspect = true;
    bigKanji->raycastTarget = false;
    page->bigKanjiImage = bigKanji;
    Engine::UI::Image* blocker = AddPicture("Writing Blocker", PAPER_RECT, Color{1.0f, 1.0f, 1.0f, 0.0f}, view);
    page->writingBlocker = blocker->gameObject();

    // The buttons beside the writing area.
    page->clearButton = UI::AddArtButton("Erase Button", {1040.0f, 130.0f, 96.0f, 96.0f}, UI::ButtonArt::Erase, view);
    page->pinnedButton = UI::AddArtButton("Pin Button", {1160.0f, 130.0f, 96.0f, 96.0f}, UI::ButtonArt::Pin, view);
    page->pinImage = page->pinnedButton->gameObject()->GetComponent<Engine::UI::Image>();
    page->skipButton = UI::AddRoundButton("Skip Button", {1340.0f, 130.0f, 220.0f, 96.0f}, "とばす", Palette::Content(content), view);

    page->avatar = UI::AddArt("Avatar", {880.0f, 250.0f, 140.0f, 140.0f}, UI::ArtKeys::CharaStand(), view);
    page->avatar->raycastTarget = false;

    manager->flipBook = UI::AddFlipBook(view, bar, capture);
    page->skipConfirm = AddConfirmPopup(
        view, {"この もんだいを とばしますか？", "とばした もんだいは まちがいに なります。", "やめる", "とばす"});
    page->resultView = AddResultPopup(canvas, manager);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
