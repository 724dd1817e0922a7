#include "app/scenes/LessonDrillScene.h"

#include <array>
#include <string>

#include "app/content/DescriptionCardLayout.h"
#include "app/drill/BottomPanel.h"
#include "app/drill/InstructionManager.h"
#include "app/drill/JapaneseText.h"
#include "app/drill/JapaneseTextParent.h"
#include "app/drill/LessonDrillManager.h"
#include "app/drill/LessonDrillViewManager.h"
#include "app/drill/MenuButton.h"
#include "app/drill/ResultLesson.h"
#include "app/drill/SideBarViewManager.h"
#include "app/drill/StrokeHint.h"
#include "app/drill/SwitchIntroButton.h"
#include "app/handwrite/RenshuuDrawer.h"
#include "app/handwrite/WritingSurface.h"
#include "app/menu/PageControl.h"
#include "app/menu/PageNavigationLayout.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/ScreenCapture.h"
#include "app/progress/ScreenshotHandler.h"
#include "app/scenes/ConfirmPopupLayout.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/ui/ArtLibrary.h"
#include "app/ui/Blocks.h"
#include "app/ui/Palette.h"
#include "app/ui/RoundButton.h"
#include "app/ui/ShapeTextures.h"
#include "app/ui/TitleStrip.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::GameObject;
using Engine::Rect;
using UI::Palette;
using namespace UI::LessonDrill;

namespace {

// Where things sit on the 1600 × 1000 canvas (the top bar takes the top 112).
constexpr Rect TITLE{150, 800, 400, UI::TitleStrip::HEIGHT};
constexpr Rect KANJI_CARD{150, 396, 400, 390};
constexpr Rect FACTS_PANEL{150, 24, 400, 358};
// Text a child reads: at least 24 units with a line and a half between baselines.
constexpr int BODY_SIZE = 24;
constexpr float BODY_LINE = 1.5f;
constexpr std::array<float, 4> SIDE_BUTTON_Y{660, 540, 420, 300};
constexpr float SIDE_BUTTON_SIZE = 96;
// The intro illustration and sentence block, and the writing panel, in the two modes. In writing
// mode the illustration sits over the practice square.
constexpr Rect IMAGE_INTRO{590, 640, 986, 200};
constexpr Rect IMAGE_GAME{590, 714, 680, 160};
constexpr Rect IMAGE_SPECIAL{560, 710, 740, 168};
constexpr Rect TEXT_INTRO{590, 24, 986, 600};
constexpr Rect TEXT_GAME{1700, 24, 986, 600};
constexpr Rect PANEL_GAME{590, 24, 990, 680};
constexpr Rect PANEL_INTRO{1700, 24, 990, 680};
// Inside the writing panel.
constexpr float SQUARE = 680;
constexpr Rect SQUARE_RECT{0, 0, SQUARE, SQUARE};
// The strip of the five passes, top to bottom, beside the square (clear of the switch button).
constexpr Rect STRIP_RECT{710, 0, 120, SQUARE};
constexpr float SLOT = 120;
constexpr float SLOT_GAP = 20;
constexpr int SENTENCE_SLOTS = 3;
// The switch button's centre (it presses about its centre), in the corner clear of the pass strip.
constexpr Engine::Vector2 SWITCH_PLACE{1528, 72};
// The practice surface's areas: base radius (canvas units) and one factor per pass, a little
// stricter as the guidance fades.
constexpr float DISTANCE_THRESHOLD = 64;
const std::vector<float> PASS_FACTORS{1.0f, 1.0f, 0.95f, 0.9f, 0.85f};
// The hint's running dot.
constexpr float HINT_DOT = 44;

Engine::UI::RawImage* AddRaw(const std::string& name, Rect rect, GameObject* parent) {
    return PlaceRect(name, rect, parent)->AddComponent<Engine::UI::RawImage>();
}

Engine::UI::Text* Label(const std::string& name, Rect rect, int size, GameObject* parent,
                        Engine::TextAnchor anchor = Engine::TextAnchor::UpperLeft) {
    Engine::UI::Text* text = AddLabel(name, rect, "", size, parent, anchor);
    text->color = Palette::TEXT;
    return text;
}

// One sentence slot: its picture and, at its left, the voice button.
JapaneseText* AddSentenceSlot(const std::string& name, GameObject* block) {
    GameObject* slot = PlaceRect(name, {0, 0, TEXT_INTRO.width, 170}, block);
    auto* text = slot->AddComponent<JapaneseText>();
    GameObject* picture = GameObject::Create("Sentence", slot);
    picture->transform().anchorMin = {0, 0};
    picture->transform().anchorMax = {1, 1};
    picture->transform().SetOffsets({112, 0}, {0, 0});
    text->textImage = picture->AddComponent<Engine::UI::Image>();
    text->textImage->raycastTarget = false;
    UI::RoundButton* voice = UI::AddArtButton("Voice Button", {0, 37, 96, 96}, UI::ButtonArt::Sound, slot);
    voice->transform().anchorMin = voice->transform().anchorMax = {0, 0.5f};
    voice->transform().pivot = {0, 0.5f};
    voice->transform().anchoredPosition = {0, 0};
    voice->clickSound = 0;
    text->voiceButton = voice;
    return text;
}

}  // namespace

void BuildLessonDrill(Engine::Scene&) {
    Managers::PlayDataManager* playData = Managers::PlayDataManager::instance();
    const int content = playData ? playData->currentContentId() : 0;

    GameObject::Create("Main Camera")->AddComponent<Engine::UI::Camera>();
    Engine::UI::RawImage* ssHolder = AddPageBehind();

    GameObject* view = FillParent("Lesson Drill View");
    AddPicture("Background", Engine::CanvasSpace::ReferenceRect(), Palette::PAPER, view);
    auto* viewManager = view->AddComponent<LessonDrillViewManager>();
    auto* manager = GameObject::Create("Lesson Drill Manager", view)->AddComponent<LessonDrillManager>();
    auto* instruction = GameObject::Create("Instruction Manager", view)->AddComponent<Managers::InstructionManager>();
    auto* pageControl = GameObject::Create("Page Control", view)->AddComponent<UI::PageControl>();
    auto* screenCapture = GameObject::Create("Screen Capture", view)->AddComponent<Screenshot::ScreenCapture>();

    UI::TopButtonManager* bar = UI::AddTopButtons(view, pageControl, Palette::Content(content));
    bar->kanjiCounter = manager;
    bar->totalClear = manager;

    // Title.
    UI::TitleStrip* title = UI::TitleStrip::Add("Title", {TITLE.x, TITLE.y}, TITLE.width, "", content, view);
    viewManager->titleText = title->label;
    viewManager->titleHolder = title->face;

    // The kanji card: stroke order with numbers and the stroke count.
    UI::AddPanel("Kanji Card", KANJI_CARD, view);
    constexpr Rect CARD_PICTURE{KANJI_CARD.x + 16, KANJI_CARD.y + 12, KANJI_CARD.width - 32, KANJI_CARD.height - 24};
    Engine::UI::Image* card = AddPicture("Kanji Desc", CARD_PICTURE, Engine::Color::White(), view);
    card->raycastTarget = false;
    // A replay in the introduction plays on paper over the card's writing box.
    Engine::UI::Image* cardPaper =
        UI::AddPracticePaper("Card Animation", GradeData::DescriptionCardLayout::BoxWhenFitted(CARD_PICTURE), view);
    cardPaper->raycastTarget = false;
    cardPaper->gameObject()->SetActive(false);

    // Readings and meanings, stroke count, origin.
    GameObject* facts = UI::AddPanel("Bottom Panel", FACTS_PANEL, view)->gameObject();
    auto* bottom = facts->AddComponent<BottomPanel>();
    Label("Stroke Label", {20, FACTS_PANEL.height - 56, 160, 40}, BODY_SIZE, facts)->text = "画数";
    bottom->strokeText = Label("Stroke Text", {180, FACTS_PANEL.height - 60, 200, 48}, 40, facts);
    bottom->yomiText = Label("Yomi Text", {20, 124, FACTS_PANEL.width - 40, FACTS_PANEL.height - 190}, BODY_SIZE, facts);
    bottom->bigNaritachiDesc = Label("Naritachi Text", {20, 8, FACTS_PANEL.width - 40, 112}, BODY_SIZE, facts);
    bottom->bigNaritachiDesc->color = Palette::TEXT_SOFT;
    bottom->naritachiDesc = Label("Naritachi Small Text", {120, 8, FACTS_PANEL.width - 140, 112}, BODY_SIZE, facts);
    for (Engine::UI::Text* body : {bottom->yomiText, bottom->bigNaritachiDesc, bottom->naritachiDesc}) body->lineSpacing = BODY_LINE;
    bottom->naritachi = AddPicture("Naritachi", {20, 12, 96, 96}, Engine::Color::White(), facts);

    // Side bar.
    GameObject* side = PlaceRect("Side Bar", {24, 280, SIDE_BUTTON_SIZE, 500}, view);
    auto* sideBar = side->AddComponent<SideBarViewManager>();
    const std::array<std::pair<const char*, UI::ButtonArt>, 4> sideButtons{{
        {"Replay Button", UI::ButtonArt::Replay}, {"Pin Button", UI::ButtonArt::Pin},
        {"Erase Button", UI::ButtonArt::Erase}, {"Skip Button", UI::ButtonArt::Skip}}};
    std::array<UI::RoundButton*, 4> buttons{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = UI::AddArtButton(sideButtons[i].first, {0, SIDE_BUTTON_Y[i] - 280, SIDE_BUTTON_SIZE, SIDE_BUTTON_SIZE},
                                      sideButtons[i].second, side);
        buttons[i]->clickSound = 0;
    }
    // Skip is last: the introduction hides it, and the others keep their places above.
    sideBar->playAnimButton = buttons[0];
    sideBar->pinnedButton = buttons[1];
    sideBar->clearButton = buttons[2];
    sideBar->skipAnimButton = buttons[3];
    sideBar->pinnedColor = Palette::Content(0);
    sideBar->kanjiDesc = card;
    sideBar->viewManager = viewManager;
    sideBar->instructionManager = instruction;
    sideBar->pageControl = pageControl;

    // The stroke-order illustration.
    GameObject* illustration = PlaceRect("Illustration", IMAGE_INTRO, view);
    Engine::UI::Image* introImage = illustration->AddComponent<Engine::UI::Image>();
    introImage->raycastTarget = false;

    // Sample sentences.
    GameObject* sentences = PlaceRect("Sentences", TEXT_INTRO, view);
    auto* japParent = sentences->AddComponent<JapaneseTextParent>();
    for (int i = 0; i < SENTENCE_SLOTS; ++i) japParent->texts.push_back(AddSentenceSlot("Sentence " + std::to_string(i + 1), sentences));
    japParent->japaneseTextClone = [sentences](int index) { return AddSentenceSlot("Sentence " + std::to_string(index + 1), sentences); };
    japParent->slotArea = {0, 0, TEXT_INTRO.width, TEXT_INTRO.height};
    japParent->viewManager = viewManager;
    japParent->topManager = bar;

    // The writing panel: practice square with model, animation and guide, and the pass strip.
    GameObject* panel = PlaceRect("Writing Panel", PANEL_INTRO, view);
    GameObject* square = PlaceRect("Writing Area", SQUARE_RECT, panel);
    auto* drawer = Handwrite::WritingSurface::Make<Handwrite::RenshuuDrawer>(square);
    drawer->instrManager = instruction;
    drawer->lessonDrill = viewManager;
    drawer->distanceThreshold = DISTANCE_THRESHOLD;
    drawer->_thresholdMultipliers = PASS_FACTORS;
    // The model, the animation and the guide share the square's unit box, as the kanji's pictures
    // and guide are drawn from the same strokes.
    Engine::UI::Image* model = AddPicture("Model Kanji", {0, 0, SQUARE, SQUARE},
                                          Engine::Color{1, 1, 1, 0.25f}, square);
    model->raycastTarget = false;
    model->preserveAspect = true;
    GameObject* animParent = PlaceRect("Kanji Animation Parent", {0, 0, SQUARE, SQUARE}, square);
    GameObject* helperParent = FillParent("Guide", square);
    // The hint over a stroke missed twice: a dot running along it, over the guide.
    GameObject* hintObject = FillParent("Stroke Hint", square);
    auto* hint = hintObject->AddComponent<StrokeHint>();
    hint->dot = AddPicture("Hint Dot", {0, 0, HINT_DOT, HINT_DOT}, Palette::GUIDE_HINT, hintObject);
    hint->dot->sprite = UI::ShapeTextures::RoundedRect({HINT_DOT, HINT_DOT}, {.radius = HINT_DOT / 2.0f});
    hint->dot->raycastTarget = false;
    hint->dot->transform().pivot = {0.5f, 0.5f};
    hintObject->SetActive(false);
    Engine::UI::RawImage* mainResult = AddRaw("Main Result", {0, 0, SQUARE, SQUARE}, square);
    mainResult->raycastTarget = false;
    mainResult->gameObject()->SetActive(false);
    // The drawn pictures sit under the ink layer the surface made.
    for (GameObject* under : {hintObject, helperParent, mainResult->gameObject(), animParent, model->gameObject()}) under->SetAsFirstSibling();

    Engine::UI::Image* hanamaru = UI::AddArt("Hanamaru", {SQUARE_RECT.x + SQUARE / 2, SQUARE_RECT.y + SQUARE / 2, 120, 120},
                                             UI::ArtKeys::FlowerCircle(), panel);
    hanamaru->transform().pivot = {0.5f, 0.5f};
    hanamaru->raycastTarget = false;
    hanamaru->gameObject()->SetActive(false);

    GameObject* strip = PlaceRect("Result Strip", STRIP_RECT, panel);
    auto* results = strip->AddComponent<ResultLesson>();
    for (int i = 0; i < Managers::PassRules::PASS_COUNT; ++i) {
        const Rect slotRect{(STRIP_RECT.width - SLOT) / 2, STRIP_RECT.height - static_cast<float>(i + 1) * SLOT - static_cast<float>(i) * SLOT_GAP, SLOT, SLOT};
        UI::AddPracticePaper("Pass Paper " + std::to_string(i + 1), slotRect, strip)->raycastTarget = false;
        Engine::UI::RawImage* pass = AddRaw("Pass " + std::to_string(i + 1), slotRect, strip);
        pass->raycastTarget = false;
        results->rawImageList.push_back(pass);
    }
    results->viewManager = viewManager;
    results->pageControl = pageControl;

    // The capture of the writing area for each pass.
    auto* shots = GameObject::Create("Screenshot Handler", view)->AddComponent<Screenshot::ScreenshotHandler>();
    shots->screenCapture = screenCapture;
    shots->endBottomLeft = PlaceRect("Capture Bottom Left", {0, 0, 1, 1}, square);
    shots->endTopRight = PlaceRect("Capture Top Right", {SQUARE - 1, SQUARE - 1, 1, 1}, square);
    shots->willBeDisabledObjects = {helperParent, model->gameObject(), animParent};
    results->screenshotHandler = shots;

    // The switch between introduction and writing, and the home button.
    UI::RoundButton* switchArt = UI::AddArtButton("Switch Button", {SWITCH_PLACE.x - 48, SWITCH_PLACE.y - 48, 96, 96}, UI::ButtonArt::Next, view);
    switchArt->clickSound = 0;
    auto* switchButton = switchArt->gameObject()->AddComponent<SwitchIntroButton>();
    switchButton->viewManager = viewManager;
    switchButton->topManager = bar;
    switchButton->introPosition = switchButton->gamePosition = switchButton->resumeGamePosition = SWITCH_PLACE;
    switchButton->arrowImage = switchArt->gameObject()->GetComponent<Engine::UI::Image>();
    switchButton->selectNext = UI::ArtLibrary::Get(UI::ArtKeys::Button(UI::ButtonArt::Next));
    switchButton->selectPrev = UI::ArtLibrary::Get(UI::ArtKeys::Button(UI::ButtonArt::Previous));
    switchButton->canvas = switchArt->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    switchButton->button = switchArt;

    if (bar->homeButton) {
        // The bar's home button is the drill's menu button, named as the other games' is.
        bar->homeButton->gameObject()->SetName("Menu Button");
        auto* menu = bar->homeButton->gameObject()->AddComponent<MenuButton>();
        menu->manager = manager;
        menu->lessonDrillView = viewManager;
        menu->button = bar->homeButton;
    }

    // Blocks every touch while a pass is captured or a page opens.
    Engine::UI::Image* blocker = AddPicture("Input Blocker", Engine::CanvasSpace::ReferenceRect(), Engine::Color{0, 0, 0, 0}, view);
    blocker->gameObject()->SetActive(false);

    UI::FlipBookEffect* flip = UI::AddFlipBook(view, bar, screenCapture);

    // Wiring.
    viewManager->viewObject = view;
    viewManager->animDuration = 0.75f;
    viewManager->mnger = manager;
    viewManager->introImageTransform = illustration;
    viewManager->introImage = introImage;
    viewManager->introModeImagePosition = IMAGE_INTRO;
    viewManager->gameModeImagePosition = IMAGE_GAME;
    viewManager->specCaseTransform = IMAGE_SPECIAL;
    viewManager->textTransform = sentences;
    viewManager->introModeTextPosition = TEXT_INTRO;
    viewManager->gameModeTextPosition = TEXT_GAME;
    viewManager->gameTransform = panel;
    viewManager->introModePanelPosition = PANEL_INTRO;
    viewManager->gameModePanelPosition = PANEL_GAME;
    viewManager->kanjiImage = model;
    viewManager->kanjiAnimParent = animParent;
    viewManager->cardAnimParent = cardPaper->gameObject();
    viewManager->helperParent = helperParent;
    viewManager->results = results;
    viewManager->mainRawResult = mainResult;
    viewManager->hanamaruImage = hanamaru;
    viewManager->hanamaruInitSize = {120, 120};
    viewManager->hanamaruActiveSize = {SQUARE * 0.9f, SQUARE * 0.9f};
    viewManager->hanamaruDuration = 0.5f;
    viewManager->topManager = bar;
    viewManager->sideViewManager = sideBar;
    viewManager->bottomPanel = bottom;
    viewManager->japParent = japParent;
    viewManager->instructionManager = instruction;
    viewManager->SSHolder = ssHolder;
    viewManager->switchButton = switchButton;

    manager->viewManager = viewManager;
    manager->drawer = drawer;
    manager->japParent = japParent;
    manager->screenCapture = screenCapture;
    manager->pageControl = pageControl;
    manager->flipbook = flip;
    manager->pointerManager = drawer->_pointerManager;

    instruction->kanjiImage = model;
    instruction->mnger = manager;
    instruction->viewManager = viewManager;
    instruction->screenshotHandler = shots;
    instruction->results = results;
    instruction->switchButton = switchButton;
    instruction->pageControl = pageControl;
    instruction->drawer = drawer;
    instruction->inputBlocker = blocker->gameObject();
    instruction->strokeHint = hint;

    sideBar->drawer = drawer;
    sideBar->eraseConfirm = AddConfirmPopup(
        view, {"はなまるを 消しますか？", "5回 書いた さいごの 1回が 消えます。", "やめる", "消す"});
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
