#include "app/scenes/KanjiKakuninScene.h"

#include <string>

#include "app/check/GameCheckManager.h"
#include "app/check/KakuninTextGroup.h"
#include "app/check/KakuninTextParent.h"
#include "app/check/KanjiKakuninManager.h"
#include "app/check/ResultCheckManager.h"
#include "app/check/View/BottomButtonGroup.h"
#include "app/check/View/MenuButton.h"
#include "app/check/View/UpperButtonGroup.h"
#include "app/check/View/KanjiKakuninViewManager.h"
#include "app/check/View/ResultMark.h"
#include "app/handwrite/KakuninDrawer.h"
#include "app/handwrite/Recognition.h"
#include "app/handwrite/WritingSurface.h"
#include "app/menu/PageControl.h"
#include "app/menu/GameType.h"
#include "app/menu/PageNavigationLayout.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ScreenCapture.h"
#include "app/progress/ScreenshotHandler.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/TitleStrip.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;
using Engine::Rect;
using KanjiKakuninGame::GameCheckManager;
using KanjiKakuninGame::KakuninTextGroup;
using KanjiKakuninGame::KakuninTextParent;
using KanjiKakuninGame::KanjiKakuninManager;
using KanjiKakuninGame::ResultCheckManager;
using KanjiKakuninGame::View::ResultMark;
using UI::ArtKeys;
using UI::Palette;

namespace {

// The page (canvas units, y up): the navigation bar above 888, the title strip under it, the
// sentence groups on the left, the writing square on the right, the buttons along the bottom.
constexpr Engine::Vector2 TITLE_PLACE{24.0f, 800.0f};
constexpr float TITLE_WIDTH = 1552.0f;
constexpr float GROUP_X = 32.0f;
constexpr float GROUP_WIDTH = 940.0f;
constexpr float GROUP_HEIGHT = 250.0f;
constexpr float GROUP_TOPS[] = {490.0f, 228.0f};
constexpr Rect INSTRUCTION{GROUP_X, 744.0f, GROUP_WIDTH, 48.0f};
constexpr int BOX_COUNT = 8;
constexpr float BOX_SIZE = 64.0f;
constexpr float BOX_SPACING = 10.0f;
// The writing square as large as the right column allows, the two answer cards under it.
constexpr Rect WRITING_SQUARE{1008.0f, 232.0f, 560.0f, 560.0f};
constexpr Rect MODEL_PANEL{1388.0f, 24.0f, 180.0f, 196.0f};
constexpr Rect LAST_WRITTEN_PANEL{1008.0f, 24.0f, 180.0f, 196.0f};
constexpr float ANSWER_PICTURE = 140.0f;
constexpr float MARK_SIZE = 420.0f;
constexpr float SMALL_MARK = 84.0f;
constexpr float DRAWER_DELAY = 1.0f;
// The first button along the bottom: reset in a lesson's check, finish in a review.
constexpr Rect FIRST_BUTTON{GROUP_X, 40.0f, 240.0f, UI::BUTTON_HEIGHT};
// The end of a review session: a card over the middle of the page.
constexpr Rect REVIEW_END_RECT{400.0f, 260.0f, 800.0f, 420.0f};

// A sentence group: its panel, the sentence picture, the answer boxes and the marks.
KakuninTextGroup* AddSentenceGroup(int index, GameObject* parent, KakuninTextParent* textParent, KanjiKakuninManager* mode) {
    Engine::UI::Image* panel = UI::AddPanel("Sentence Group " + std::to_string(index + 1),
                                            {GROUP_X, GROUP_TOPS[index], GROUP_WIDTH, GROUP_HEIGHT}, parent);
    auto* group = panel->gameObject()->AddComponent<KakuninTextGroup>();
    group->kakuninMode = mode;
    group->parentGroup = textParent;
    group->textImage = AddPicture("Sentence", {24.0f, 70.0f, 890.0f, 175.0f}, Engine::Color::White(), panel->gameObject());
    group->textImage->raycastTarget = false;
    group->yomiGroup = PlaceRect("Answer Boxes", {24.0f, 8.0f, 890.0f, BOX_SIZE}, panel->gameObject());
    for (int i = 0; i < BOX_COUNT; ++i) {
        Engine::UI::Image* box = UI::AddPanel("Box " + std::to_string(i + 1),
                                              {i * (BOX_SIZE + BOX_SPACING), 0.0f, BOX_SIZE, BOX_SIZE}, group->yomiGroup);
        box->raycastTarget = false;
        group->boxAnswers.push_back(box);
        Engine::UI::Text* hint = AddLabel("Hint", {0.0f, 0.0f, BOX_SIZE, BOX_SIZE}, "", 46, box->gameObject());
        hint->color = Palette::TEXT_SOFT;
        hint->wrap = false;
        hint->gameObject()->SetActive(false);
        group->yomiHints.push_back(hint);
        Engine::UI::Text* text = AddLabel("Kana", {0.0f, 0.0f, BOX_SIZE, BOX_SIZE}, "", 46, box->gameObject());
        text->color = Palette::TEXT;
        text->wrap = false;
        text->gameObject()->SetActive(false);
        group->yomiTexts.push_back(text);
    }
    auto mark = [&](const std::string& name, const std::string& art, Rect rect) {
        Engine::UI::Image* image = UI::AddArt(name, rect, art, panel->gameObject());
        image->raycastTarget = false;
        auto* result = image->gameObject()->AddComponent<ResultMark>();
        result->image = image;
        image->gameObject()->SetActive(false);
        return result;
    };
    group->correctAnim = mark("Correct Anim", ArtKeys::FlowerCircle(), {GROUP_WIDTH - 250.0f, 20.0f, 210.0f, 210.0f});
    group->wrongAnim = mark("Wrong Anim", ArtKeys::WrongCross(), {GROUP_WIDTH - 250.0f, 20.0f, 210.0f, 210.0f});
    group->correctImg = mark("Correct Mark", ArtKeys::FlowerCircle(), {GROUP_WIDTH - 110.0f, 10.0f, SMALL_MARK, SMALL_MARK});
    group->wrongImg = mark("Wrong Mark", ArtKeys::WrongCross(), {GROUP_WIDTH - 110.0f, 10.0f, SMALL_MARK, SMALL_MARK});
    return group;
}

ResultMark* AddMark(const std::string& name, const std::string& art, Rect rect, GameObject* parent) {
    Engine::UI::Image* image = UI::AddArt(name, rect, art, parent);
    image->raycastTarget = false;
    auto* mark = image->gameObject()->AddComponent<ResultMark>();
    mark->image = image;
    return mark;
}

}  // namespace

void BuildKanjiKakunin(Engine::Scene&) {
    auto* playData = Managers::PlayDataManager::instance();
    const int content = playData->currentContentId();
    const Engine::Color contentColor = Palette::Content(content);

    auto* camera = GameObject::Create("Main Camera")->AddComponent<Engine::UI::Camera>();
    Engine::UI::RawImage* ssHolder = AddPageBehind();

    GameObject* canvas = FillParent("Kakunin Canvas");
    GameObject* view = FillParent("Kakunin View", canvas);
    AddPicture("Background", Engine::CanvasSpace::ReferenceRect(), Palette::PAPER, view);

    // The flow lives outside the canvas: it keeps running while the practice drill covers the check.
    auto* manager = GameObject::Create("Kakunin Manager")->AddComponent<KanjiKakuninManager>();
    auto* viewManager = view->AddComponent<KanjiKakuninGame::View::KanjiKakuninViewManager>();
    auto* pageControl = view->AddComponent<UI::PageControl>();
    auto* resultCheck = view->AddComponent<ResultCheckManager>();
    auto* gameCheck = view->AddComponent<GameCheckManager>();
    auto* textParent = view->AddComponent<KakuninTextParent>();
    viewManager->kakuninManager = manager;
    viewManager->SSHolder = ssHolder;
    viewManager->textParent = textParent;
    viewManager->animDuration = 0.6f;
    manager->cams = {camera};
    manager->canvas = canvas;
    manager->viewManager = viewManager;
    manager->resultCheck = resultCheck;
    manager->pageControl = pageControl;
    pageControl->kanjiCounter = manager;

    auto* captureObject = GameObject::Create("Screen Capture");
    auto* screenCapture = captureObject->AddComponent<Screenshot::ScreenCapture>();
    manager->screenCapture = screenCapture;

    UI::TopButtonManager* bar = UI::AddTopButtons(view, pageControl, contentColor);
    bar->kanjiCounter = manager;
    bar->totalClear = manager;
    viewManager->topPanel = bar;

    UI::TitleStrip* title = UI::TitleStrip::Add("Title Strip", TITLE_PLACE, TITLE_WIDTH, playData->menuTabTitle(), content, view);
    viewManager->titleText = title->label;
    viewManager->titleHolder = title->face;
    Engine::UI::Text* line = AddLabel("Instruction", INSTRUCTION, "", 34, view, Engine::TextAnchor::MiddleLeft);
    line->color = Palette::TEXT;
    line->wrap = false;
    viewManager->textLine = line;

    textParent->pControl = pageControl;
    textParent->manager = manager;
    for (int i = 0; i < 2; ++i) textParent->sampleTexts.push_back(AddSentenceGroup(i, view, textParent, manager));

    // The writing square with its recognizer front, the input blocker over it and the marks.
    GameObject* square = PlaceRect("Writing Area", WRITING_SQUARE, view);
    auto* drawer = Handwrite::WritingSurface::Make<Handwrite::KakuninDrawer>(square);
    drawer->delay = DRAWER_DELAY;
    auto* recog = square->AddComponent<Handwrite::Recognition>();
    recog->drawer = drawer;
    drawer->recognition = recog;
    drawer->checkManager = resultCheck;
    manager->drawer = drawer;
    manager->recog = recog;
    resultCheck->drawer = drawer;
    resultCheck->recog = recog;

    Engine::UI::Image* blocker = AddPicture("Input Blocker", {0.0f, 0.0f, WRITING_SQUARE.width, WRITING_SQUARE.height},
                                            Engine::Color{1.0f, 1.0f, 1.0f, 0.0f}, square);
    blocker->gameObject()->SetActive(false);
    resultCheck->inputblocker = blocker->gameObject();

    const Rect markRect{(WRITING_SQUARE.width - MARK_SIZE) / 2.0f, (WRITING_SQUARE.height - MARK_SIZE) / 2.0f, MARK_SIZE, MARK_SIZE};
    resultCheck->correctAnim = AddMark("Correct Anim", ArtKeys::FlowerCircle(), markRect, square);
    resultCheck->wrongAnim = AddMark("Wrong Anim", ArtKeys::WrongCross(), markRect, square);
    const Rect cornerRect{WRITING_SQUARE.width - SMALL_MARK - 8.0f, WRITING_SQUARE.height - SMALL_MARK - 8.0f, SMALL_MARK, SMALL_MARK};
    resultCheck->correctSprite = UI::AddArt("Cleared Mark", cornerRect, ArtKeys::ClearedSign(), square)->gameObject();
    resultCheck->wrongSprite = UI::AddArt("Tried Mark", cornerRect, ArtKeys::WrongCross(), square)->gameObject();
    resultCheck->correctSprite->GetComponent<Engine::UI::Image>()->raycastTarget = false;
    resultCheck->wrongSprite->GetComponent<Engine::UI::Image>()->raycastTarget = false;

    // The capture of the written kanji: the square's corners (the capture keeps only the ink).
    auto* screenshot = square->AddComponent<Screenshot::ScreenshotHandler>();
    screenshot->screenCapture = screenCapture;
    screenshot->endBottomLeft = PlaceRect("Capture Bottom Left", {0.0f, 0.0f, 1.0f, 1.0f}, square);
    screenshot->endTopRight = PlaceRect("Capture Top Right", {WRITING_SQUARE.width - 1.0f, WRITING_SQUARE.height - 1.0f, 1.0f, 1.0f}, square);
    resultCheck->screenshot = screenshot;

    // Model answer and the last written kanji (kanji check).
    Engine::UI::Image* modelPanel = UI::AddPanel("Model Answer", MODEL_PANEL, view);
    AddLabel("Caption", {0.0f, MODEL_PANEL.height - 44.0f, MODEL_PANEL.width, 40.0f}, "答え", 26, modelPanel->gameObject());
    resultCheck->kotaeImg = AddPicture("Kotae", {(MODEL_PANEL.width - ANSWER_PICTURE) / 2.0f, 10.0f, ANSWER_PICTURE, ANSWER_PICTURE},
                                       Engine::Color::White(), modelPanel->gameObject());
    resultCheck->kotaeImg->raycastTarget = false;
    resultCheck->kotaeParent = modelPanel->gameObject();

    Engine::UI::Image* lastPanel = UI::AddPanel("Last Written", LAST_WRITTEN_PANEL, view);
    AddLabel("Caption", {0.0f, LAST_WRITTEN_PANEL.height - 44.0f, LAST_WRITTEN_PANEL.width, 40.0f}, "前に 書いた 字", 24,
             lastPanel->gameObject());
    gameCheck->rawImage = AddPicture("Written Kanji", {(LAST_WRITTEN_PANEL.width - ANSWER_PICTURE) / 2.0f, 10.0f, ANSWER_PICTURE, ANSWER_PICTURE},
                                     Engine::Color::White(), lastPanel->gameObject());
    gameCheck->rawImage->raycastTarget = false;
    gameCheck->rawImageHolder = lastPanel->gameObject();
    gameCheck->manager = manager;
    gameCheck->viewManager = viewManager;
    gameCheck->ssHandler = screenshot;
    gameCheck->pageControl = pageControl;

    Engine::UI::Text* note = AddLabel("Wrong Answer Text", {GROUP_X, 166.0f, GROUP_WIDTH, 52.0f}, "", 36, view);
    note->color = Palette::ContentDark(content);
    resultCheck->wrongAnswerText = note->gameObject();

    // Buttons along the bottom: reset, erase, pin, practice.
    auto* upper = view->AddComponent<KanjiKakuninGame::View::UpperButtonGroup>();
    auto* bottom = view->AddComponent<KanjiKakuninGame::View::BottomButtonGroup>();
    upper->resetButton = UI::AddRoundButton("Reset Button", FIRST_BUTTON, "やりなおす",
                                            Palette::QUIET, view, 34);
    bottom->clearButton = UI::AddArtButton("Clear Button", {GROUP_X + 272.0f, 40.0f, UI::BUTTON_HEIGHT, UI::BUTTON_HEIGHT},
                                           UI::ButtonArt::Erase, view);
    UI::RoundButton* pin = UI::AddArtButton("Pin Button", {GROUP_X + 400.0f, 40.0f, UI::BUTTON_HEIGHT, UI::BUTTON_HEIGHT}, UI::ButtonArt::Pin, view);
    bottom->pinnedButton = pin;
    bottom->pinnedImage = pin->gameObject()->GetComponent<Engine::UI::Image>();
    // Practice is the drill's: its colour, whichever check it is opened from.
    UI::RoundButton* practice = UI::AddPictureButton("Practice Button", {GROUP_X + 528.0f, 40.0f, 280.0f, UI::BUTTON_HEIGHT},
                                                     Palette::Content(static_cast<int>(GameType::Renshuu)), view);
    upper->renshuuButton = practice;
    viewManager->RensyuBtn = static_cast<Engine::UI::Image*>(practice->label);
    upper->manager = manager;
    upper->resultCheck = resultCheck;
    upper->kakuninTextParent = textParent;
    upper->gameCheck = gameCheck;
    upper->topManager = bar;
    upper->drawer = drawer;
    bottom->viewManager = viewManager;
    bottom->resultCheck = resultCheck;
    bottom->pageControl = pageControl;

    auto* menu = view->AddComponent<KanjiKakuninGame::View::MenuButton>();
    menu->manager = manager;
    menu->viewManager = viewManager;
    menu->_btn = bar->homeButton;

    resultCheck->pageControl = pageControl;
    resultCheck->kakuninManager = manager;
    resultCheck->viewManager = viewManager;
    resultCheck->textParent = textParent;
    resultCheck->topManager = bar;

    manager->flipBook = UI::AddFlipBook(view, bar, screenCapture);

    // The end of a review session (hidden in a lesson's check), and what a review hides.
    Engine::UI::Image* end = UI::AddPanel("Review End", REVIEW_END_RECT, view);
    UI::AddArt("Review End Flower", {310.0f, 130.0f, 180.0f, 160.0f}, ArtKeys::FlowerCircle(), end->gameObject())->raycastTarget = false;
    Engine::UI::Text* endTitle = AddLabel("Review End Title", {0.0f, 300.0f, REVIEW_END_RECT.width, 80.0f}, "ふくしゅう 終わり！", 52,
                                          end->gameObject());
    endTitle->color = Palette::TEXT;
    manager->reviewEndText = AddLabel("Review End Text", {0.0f, 40.0f, REVIEW_END_RECT.width, 80.0f}, "", 44, end->gameObject());
    manager->reviewEndText->color = Palette::TEXT;
    manager->reviewEnd = end->gameObject();
    manager->reviewHidden = {upper->resetButton->gameObject(), pin->gameObject()};
    // In the place of the reset button, which a review hides.
    UI::RoundButton* finish = UI::AddRoundButton("Review Finish Button", FIRST_BUTTON, "おわる", Palette::QUIET, view, 34);
    finish->onClick += [manager] { manager->FinishReview(); };
    manager->reviewFinish = finish->gameObject();
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
