#include "app/scenes/DemoScenes.h"

#include <array>
#include <string>

#include "app/scenes/DemoController.h"
#include "app/scenes/DemoPictures.h"
#include "app/menu/SplashScreenManager.h"
#include "app/scenes/InkPad.h"
#include "app/scenes/LayoutHelpers.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageSequence.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using namespace Engine;

namespace {

constexpr Color PAPER{0.98f, 0.96f, 0.90f, 1.0f};
constexpr Color INK{0.15f, 0.15f, 0.2f, 1.0f};
constexpr Color ACCENT{0.85f, 0.25f, 0.3f, 1.0f};
constexpr Color CALM{0.2f, 0.45f, 0.7f, 1.0f};

struct NamedEase {
    Ease ease;
    const char* name;
};

constexpr std::array<NamedEase, 13> EASES{{
    {Ease::Linear, "Linear"},     {Ease::InQuad, "InQuad"},       {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"}, {Ease::InCubic, "InCubic"},   {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::OutQuint, "OutQuint"}, {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},   {Ease::InOutCirc, "InOutCirc"}, {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
}};

GameObject* MakeCanvas() {
    GameObject::Create("Main Camera")->AddComponent<UI::Camera>();
    GameObject* canvas = FillParent("Canvas");
    canvas->AddComponent<UI::Canvas>();
    return canvas;
}

// One lane per ease: a dot going back and forth along a track under the ease's name.
void BuildEaseLanes(GameObject* canvas) {
    GameObject* lanes = PlaceRect("Eases", {40, 200, 780, 660}, canvas);
    for (size_t i = 0; i < EASES.size(); ++i) {
        const float y = 620.0f - static_cast<float>(i) * 50.0f;
        AddLabel(std::string(EASES[i].name) + " Label", {0, y, 200, 40}, EASES[i].name, 24, lanes, TextAnchor::MiddleLeft);
        AddPicture(std::string(EASES[i].name) + " Track", {220, y + 18, 540, 4}, Color{0.8f, 0.78f, 0.72f, 1.0f}, lanes);
        UI::Image* dot = AddPicture(std::string(EASES[i].name) + " Dot", {220, y + 8, 24, 24}, CALM, lanes);
        Tweens::MoveX(dot->transform(), 736.0f, 1.6f).SetEase(EASES[i].ease).SetLoops(-1, LoopType::Yoyo);
    }
}

}  // namespace

void BuildDemoSplash(Scene&) {
    GameObject* canvas = MakeCanvas();
    AddPicture("Background", {0, 0, 1600, 1000}, PAPER, canvas);
    GameObject* content = FillParent("Splash", canvas);
    auto* splash = content->AddComponent<SplashScreen::SplashScreenManager>();
    splash->splashCanvasGroup = content->AddComponent<UI::CanvasGroup>();
    splash->fadeInDuration = 1.0f;
    splash->splashScreenDuration = 1.0f;
    UI::Image* mark = AddPicture("Mark", {650, 430, 300, 300}, ACCENT, content);
    mark->transform().pivot = {0.5f, 0.5f};
    mark->transform().anchoredPosition = {800, 580};
    UI::Text* glyph = AddLabel("Glyph", {0, 0, 300, 300}, "漢", 200, mark->gameObject());
    glyph->color = Color::White();
    AddLabel("Title", {0, 260, 1600, 90}, "かんじドリル<size=36>  4ねんせい</size>", 64, content);
    splash->nextScene = std::string(DEMO_SCENE);
}

void BuildDemoScene(Scene&) {
    GameObject* canvas = MakeCanvas();
    AddPicture("Background", {0, 0, 1600, 1000}, PAPER, canvas);
    AddLabel("Title", {0, 900, 1600, 80}, "フレームワークのデモ<size=28>  — えを さわって みよう</size>", 48, canvas);
    BuildEaseLanes(canvas);

    GameObject* root = PlaceRect("Panel", {860, 60, 720, 820}, canvas);
    auto* controller = root->AddComponent<DemoController>();
    controller->panel = root->AddComponent<UI::CanvasGroup>();
    controller->sound = GameObject::Create("Sound", root)->AddComponent<AudioSource>();
    controller->beep = AudioClip::Beep(880.0f, 0.4f, "demo beep");

    const std::array<const char*, 6> labels{"おと", "はなまる", "しゃしん", "うすく", "けす", "おわり"};
    const std::array<const char*, 6> names{"Beep Button",  "Play Button",  "Capture Button",
                                           "Fade Button", "Erase Button", "Quit Button"};
    std::array<UI::Button*, 6> buttons{};
    for (size_t i = 0; i < buttons.size(); ++i) {
        buttons[i] = AddButton(names[i], {static_cast<float>(i) * 120.0f, 740, 110, 70}, labels[i],
                               i == 5 ? ACCENT : CALM, root);
    }
    controller->beepButton = buttons[0];
    controller->playButton = buttons[1];
    controller->captureButton = buttons[2];
    controller->fadeButton = buttons[3];
    controller->eraseButton = buttons[4];
    controller->quitButton = buttons[5];
    controller->status = AddLabel("Status", {0, 690, 360, 40}, "", 28, root, TextAnchor::MiddleLeft);

    // A bar that fills again and again.
    AddPicture("Bar Track", {0, 650, 700, 24}, Color{0.85f, 0.83f, 0.78f, 1.0f}, root);
    UI::Image* bar = AddPicture("Loading Bar", {0, 650, 700, 24}, ACCENT, root);
    bar->type = UI::ImageType::Filled;
    bar->fillAmount = 0.0f;
    UI::UITweens::Fill(*bar, 1.0f, 2.0f).SetEase(Ease::InOutQuad).SetLoops(-1, LoopType::Restart);

    // A picture made in code, turning about its centre.
    auto* spinner = PlaceRect("Spinner", {80, 450, 160, 160}, root)->AddComponent<UI::RawImage>();
    spinner->transform().pivot = {0.5f, 0.5f};
    spinner->transform().anchoredPosition = {160, 530};
    spinner->texture = Texture::FromImage(MakeChecker(64, 8), "checker");
    Tweens::Rotate(spinner->transform(), 360.0f, 4.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);

    // An animated picture played by its trigger.
    GameObject* ringObject = PlaceRect("Hanamaru", {280, 450, 160, 160}, root);
    ringObject->AddComponent<UI::RawImage>();
    controller->ring = ringObject->AddComponent<UI::Animator>();
    controller->ring->clips.push_back({"Hanamaru", "play", std::make_shared<UI::ImageSequence>(MakeRingFrames(96, 24), 24.0f)});

    // Where the screen capture is shown, once taken.
    UI::RawImage* thumbnail = PlaceRect("Thumbnail", {480, 450, 200, 125}, root)->AddComponent<UI::RawImage>();
    thumbnail->gameObject()->SetActive(false);
    controller->thumbnail = thumbnail;

    // Text running through a masked window.
    GameObject* window = PlaceRect("Ticker", {0, 400, 700, 40}, root);
    window->AddComponent<UI::RectMask2D>();
    AddPicture("Ticker Background", {0, 0, 700, 40}, Color{0.93f, 0.9f, 0.82f, 1.0f}, window);
    UI::Text* ticker = AddLabel("Ticker Text", {700, 0, 900, 40}, "れんしゅう ・ かんじの かくにん ・ よみの かくにん ・ テスト",
                                26, window, TextAnchor::MiddleLeft);
    ticker->wrap = false;
    Tweens::MoveX(ticker->transform(), -900.0f, 8.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart);

    // Ink: draw with the finger or the mouse.
    UI::Image* pad = AddPicture("Ink Pad", {0, 0, 700, 380}, Color::White(), root);
    controller->inkPad = pad->gameObject()->AddComponent<InkPad>();
    controller->inkPad->status = AddLabel("Ink Status", {520, 340, 170, 36}, "", 24, root, TextAnchor::MiddleRight);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
