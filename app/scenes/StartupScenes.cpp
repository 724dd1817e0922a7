#include "app/scenes/StartupScenes.h"

#include <fmt/format.h>

#include "app/content/AssetBundleManager.h"
#include "app/content/ContentDecoders.h"
#include "app/content/KanjiData.h"
#include "app/handwrite/DataTrainReader.h"
#include "app/drill/SoundManager.h"
#include "app/menu/ContentLayoutScaler.h"
#include "app/menu/ContentManager.h"
#include "app/menu/GameSelectManager.h"
#include "app/menu/GameSelectViewManager.h"
#include "app/menu/GarbageCollectorManager.h"
#include "app/menu/GoalPopupManager.h"
#include "app/menu/GradeSelectManager.h"
#include "app/menu/GradeSelectViewManager.h"
#include "app/menu/LoadingScreenManager.h"
#include "app/menu/SplashScreenManager.h"
#include "app/progress/Constant.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/PlayDataManager.h"
#include "app/review/ReviewCard.h"
#include "app/review/ReviewClock.h"
#include "app/progress/SaveDataManager.h"
#include "app/scenes/GoalPopupLayout.h"
#include "app/scenes/HomePages.h"
#include "app/scenes/LayoutHelpers.h"
#include "app/scenes/ParentalGateLayout.h"
#include "app/scenes/ParentsPageLayout.h"
#include "app/scenes/PrivacyPageLayout.h"
#include "app/parents/ActivityRecorder.h"
#include "app/parents/ParentalGate.h"
#include "app/services/CodeHelperCrashReport.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/ArtLibrary.h"
#include "app/ui/Blocks.h"
#include "app/ui/CharaAnimation.h"
#include "app/ui/Palette.h"
#include "app/ui/ShapeTextures.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using Engine::Color;
using Engine::GameObject;
using Utilities::Constant;

namespace {

// Layout values of the splash scene.
constexpr float SPLASH_FADE_IN = 1.0f;
constexpr float SPLASH_STAY = 1.5f;
constexpr float SPLASH_FINAL_SCALE = 1.08f;

const Color PAPER{0.99f, 0.97f, 0.92f, 1.0f};
const Color INK{0.15f, 0.15f, 0.2f, 1.0f};
const Color ACCENT{0.86f, 0.33f, 0.25f, 1.0f};
constexpr std::string_view LOADING_CHARACTER_TEMPLATE = "Loading Character";

// The loading overlay's character: the chick hopping while the lesson loads.
void RegisterLoadingCharacter() {
    Engine::ObjectTemplates::Register(std::string(LOADING_CHARACTER_TEMPLATE), [](GameObject* parent) {
        return UI::CharaAnimation::Add(std::string(LOADING_CHARACTER_TEMPLATE), {0.0f, 0.0f, 192.0f, 192.0f}, UI::CharaMotion::Loading, parent)
            ->gameObject();
    });
}

// The objects of the first scene that live for the whole run.
void AddManagers() {
    Managers::PlayDataManager::RegisterTemplate();
    Utilities::SaveData::SaveDataManager::RegisterTemplate();
    UI::ContentManager::RegisterTemplate();
    Managers::SoundManager::RegisterTemplate();
    RegisterLoadingCharacter();
    RegisterGoalTemplates();
    GradeData::RegisterContentDecoders();

    GameObject::Create("Asset Bundle Manager")->AddComponent<Managers::AssetBundleManager>();
    GameObject::Create("Image Data Manager")->AddComponent<Utilities::SaveData::ImageDataManager>();
    GameObject* playData = GameObject::Create(std::string(Managers::PlayDataManager::TEMPLATE_NAME));
    playData->AddComponent<Managers::PlayDataManager>();
    playData->AddComponent<GradeData::KanjiData>();
    GameObject::Create(std::string(Utilities::SaveData::SaveDataManager::TEMPLATE_NAME))->AddComponent<Utilities::SaveData::SaveDataManager>();
    Engine::ObjectTemplates::Instantiate(UI::ContentManager::TEMPLATE_NAME);
    Engine::ObjectTemplates::Instantiate(Managers::SoundManager::TEMPLATE_NAME);
    GameObject::Create("Garbage Collector Manager")->AddComponent<Managers::GarbageCollectorManager>();
    GameObject::Create("Code Helper Crash Report")->AddComponent<Services::CodeHelperCrashReport>();

    GameObject::Create("Data Train Reader")->AddComponent<Handwrite::DataTrainReader>()->TakeShippedData();
}

}  // namespace

void BuildSplashScreen(Engine::Scene&) {
    // The largest pictures of the splash and the grade page decode while the managers start.
    UI::ArtLibrary::Preload({UI::ArtKeys::GradeBackground(), UI::ArtKeys::SplashLogo(), UI::ArtKeys::Header(),
                             UI::ArtKeys::TopBar(), UI::ArtKeys::GradeTitle(), UI::ArtKeys::NameTagFrame()});
    AddManagers();
    AddPicture("Paper", Engine::CanvasSpace::ReferenceRect(), UI::Palette::PAPER);
    UI::AddArt("Background", Engine::CanvasSpace::ReferenceRect(), UI::ArtKeys::GradeBackground());
    // The logo is centred on its pivot, so the splash manager's slow growth keeps it in place.
    GameObject* splash = PlaceRect("Splash", {320.0f, 240.0f, 960.0f, 520.0f});
    splash->transform().pivot = {0.5f, 0.5f};
    splash->transform().anchoredPosition = {800.0f, 500.0f};
    auto* group = splash->AddComponent<Engine::UI::CanvasGroup>();
    UI::AddArt("Logo", {0.0f, 0.0f, 960.0f, 520.0f}, UI::ArtKeys::SplashLogo(), splash);

    auto* manager = GameObject::Create("Splash Screen Manager")->AddComponent<SplashScreen::SplashScreenManager>();
    manager->fadeInDuration = SPLASH_FADE_IN;
    manager->splashScreenDuration = SPLASH_STAY;
    manager->finalScale = SPLASH_FINAL_SCALE;
    manager->splashCanvasGroup = group;
    manager->nextScene = Constant::GRADESELECT_SCENENAME;
}

namespace {

// Layout values of the home scene.
constexpr float LOADING_PROGRESS_DURATION = 0.25f;
constexpr float LOADING_FADE_OUT = 1.0f;
constexpr float GRADE_PAGE_SLIDE = 0.6f;
// Narrower than 4:3 the main page is widened.
constexpr float MIN_ASPECT_RATIO = 1.3f;

// The loading overlay: the notebook page with a card holding the hopping chick and the bar.
UI::LoadingScreenManager* BuildLoadingScreen(GameObject* canvas) {
    GameObject* root = FillParent("Loading Screen", canvas);
    GameObject* parent = FillParent("Loading Parent", root);
    auto* group = parent->AddComponent<Engine::UI::CanvasGroup>();
    AddPicture("Paper", Engine::CanvasSpace::ReferenceRect(), UI::Palette::PAPER, parent);
    UI::AddArt("Background", Engine::CanvasSpace::ReferenceRect(), UI::ArtKeys::GradeBackground(), parent);
    // The card holds the title, the chick and the bar and no more (the percentage stays hidden).
    GameObject* card = UI::AddPanel("Card", {460.0f, 300.0f, 680.0f, 400.0f}, parent)->gameObject();
    AddLabel("Loading Title", {0.0f, 300.0f, 680.0f, 80.0f}, "読みこみ中…", 44, card)->color = UI::Palette::TEXT;
    GameObject* character = PlaceRect("Character", {244.0f, 104.0f, 192.0f, 192.0f}, card);
    GameObject* placeholder = FillParent("Loading Anim", character);
    // A round-capped track and fill, as the grade page's bars; drawn white, the fill takes the
    // colour of the game being opened.
    const Engine::Rect barRect{90.0f, 60.0f, 500.0f, 36.0f};
    const auto capped = UI::ShapeTextures::RoundedRect(barRect.size(), UI::ShapeStyle{.radius = barRect.height / 2.0f});
    Engine::UI::Image* track = AddPicture("Bar Back", barRect, UI::Palette::PAPER_DEEP, card);
    track->sprite = capped;
    Engine::UI::Image* bar = AddPicture("Loading Bar", barRect, Engine::Color::White(), card);
    bar->sprite = capped;
    bar->type = Engine::UI::ImageType::Filled;
    bar->fillAmount = 0.0f;
    Engine::UI::Text* percentage = AddLabel("Percentage", {90.0f, 10.0f, 500.0f, 44.0f}, "0%", 32, card);
    percentage->color = UI::Palette::TEXT;
    auto* loading = root->AddComponent<UI::LoadingScreenManager>();
    loading->loadingAnim = placeholder;
    loading->animatorParent = character;
    loading->percentageText = percentage;
    loading->loadingParent = parent;
    loading->loadingCanvasGroup = group;
    loading->loadingBar = bar;
    loading->progressDuration = LOADING_PROGRESS_DURATION;
    loading->fadeOutDuration = LOADING_FADE_OUT;
    loading->avaAnims.assign(Constant::TOTAL_GRADE, std::string(LOADING_CHARACTER_TEMPLATE));
    return loading;
}

}  // namespace

void BuildGradeSelect(Engine::Scene&) {
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Engine::UI::Camera>();
    GameObject* canvas = FillParent("Canvas");
    auto* grade = GameObject::Create("Grade Select Manager")->AddComponent<UI::GradeSelectManager>();
    auto* main = GameObject::Create("Game Select Manager")->AddComponent<UI::GameSelectManager>();
    // The day's counts of the progress go by the app's clock, as the reviews do.
    if (Managers::PlayDataManager* data = Managers::PlayDataManager::instance())
        data->progress().SetToday([] { return Review::ReviewClock::Today(); });
    // The time played in each game, while a game is shown over the home scene.
    main->gameObject()->AddComponent<Parents::ActivityRecorder>()->shownGame = [main] {
        Managers::PlayDataManager* data = Managers::PlayDataManager::instance();
        return main->phase == UI::MainPagePhase::InGame && data ? data->currentContentId() : -1;
    };

    UI::MultitabManager* tabs = nullptr;
    GameObject* mainPage = BuildMainPage(canvas, tabs);
    auto* mainView = mainPage->AddComponent<UI::GameSelectViewManager>();
    mainView->manager = main;
    GameObject* gradePage = BuildGradePage(canvas, *grade, tabs);
    auto* gradeView = gradePage->AddComponent<UI::GradeSelectViewManager>();
    gradeView->animDuration = GRADE_PAGE_SLIDE;

    grade->canvasObject = canvas;
    grade->mainCam = camera;
    grade->viewManager = gradeView;
    grade->gameSelectView = mainView;
    main->gradePageView = gradeView;
    main->mainPageView = mainView;
    main->goalPopup = BuildGoalPopup(canvas);
    main->goalPopup->gameSelectManager = main;
    main->loadingScreen = BuildLoadingScreen(canvas);
    main->reviewCard = gradePage->FindChild("Review Card")->GetComponent<Review::ReviewCard>();
    main->settingButton = gradePage->FindChild("Settings Button")->GetComponent<Engine::UI::Button>();
    main->settingButton->onClick += [main, grade] {
        grade->PlaySFXButton(0);
        main->LoadSettingMenu();
    };
    mainPage->FindChild("Menu Button")->GetComponent<Engine::UI::Button>()->onClick += [main, grade] {
        grade->PlaySFXButton(0);
        main->CallMainMenu();
    };
    // The gate's card lies over every page it stands in front of.
    Parents::ParentalGate* gate = BuildParentalGate(canvas, main);
    BuildPrivacyPage(canvas, gradePage->FindChild("Privacy Button")->GetComponent<Engine::UI::Button>(), main, *gate);
    BuildParentsPage(canvas, gradePage->FindChild("Parents Button")->GetComponent<Engine::UI::Button>(), *gate, main);
    gate->gameObject()->SetAsLastSibling();
    auto* scaler = canvas->AddComponent<UI::ContentLayoutScaler>();
    scaler->minAspectRatio = MIN_ASPECT_RATIO;
    scaler->contentParent = &mainPage->transform();
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
