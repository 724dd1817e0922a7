#include "app/scenes/StartupScenes.h"

#include <fmt/format.h>

#include "app/content/AssetBundleManager.h"
#include "app/content/ContentDecoders.h"
#include "app/content/KanjiData.h"
#include "app/handwrite/DataTrainReader.h"
#include "app/menu/ContentManager.h"
#include "app/menu/SplashScreenManager.h"
#include "app/progress/Constant.h"
#include "app/progress/ImageDataManager.h"
#include "app/progress/PlayDataManager.h"
#include "app/progress/SaveDataManager.h"
#include "app/scenes/LayoutHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/ui/CanvasGroup.h"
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
constexpr const char* TRAINING_DATA_FILE = "data.zip";

const Color PAPER{0.99f, 0.97f, 0.92f, 1.0f};
const Color INK{0.15f, 0.15f, 0.2f, 1.0f};
const Color ACCENT{0.86f, 0.33f, 0.25f, 1.0f};

// The objects of the first scene that live for the whole run.
void AddManagers() {
    Managers::PlayDataManager::RegisterTemplate();
    Utilities::SaveData::SaveDataManager::RegisterTemplate();
    UI::ContentManager::RegisterTemplate();
    GradeData::RegisterContentDecoders();

    GameObject::Create("Asset Bundle Manager")->AddComponent<Managers::AssetBundleManager>();
    GameObject::Create("Image Data Manager")->AddComponent<Utilities::SaveData::ImageDataManager>();
    GameObject* playData = GameObject::Create(std::string(Managers::PlayDataManager::TEMPLATE_NAME));
    playData->AddComponent<Managers::PlayDataManager>();
    playData->AddComponent<GradeData::KanjiData>();
    GameObject::Create(std::string(Utilities::SaveData::SaveDataManager::TEMPLATE_NAME))->AddComponent<Utilities::SaveData::SaveDataManager>();
    GameObject::Create(std::string(UI::ContentManager::TEMPLATE_NAME))->AddComponent<UI::ContentManager>();

    auto* reader = GameObject::Create("Data Train Reader")->AddComponent<Handwrite::DataTrainReader>();
    const std::filesystem::path zip = Engine::DataPaths::shippedDataPath() / TRAINING_DATA_FILE;
    if (std::optional<std::vector<uint8_t>> bytes = Engine::Files::ReadBytes(zip)) {
        reader->data = std::move(*bytes);
    } else {
        Engine::Log::Error("The recognizer's training data {0} is not shipped; handwriting cannot be recognized", zip.string());
    }
}

}  // namespace

void BuildSplashScreen(Engine::Scene&) {
    AddManagers();
    AddPicture("Background", Engine::CanvasSpace::ReferenceRect(), PAPER);
    GameObject* splash = PlaceRect("Splash", {400.0f, 250.0f, 800.0f, 500.0f});
    auto* group = splash->AddComponent<Engine::UI::CanvasGroup>();
    AddLabel("Title", {0.0f, 200.0f, 800.0f, 220.0f}, "かん字ドリル", 120, splash)->color = INK;
    AddLabel("Grade", {0.0f, 60.0f, 800.0f, 120.0f}, "4年生", 72, splash)->color = ACCENT;

    auto* manager = GameObject::Create("Splash Screen Manager")->AddComponent<SplashScreen::SplashScreenManager>();
    manager->fadeInDuration = SPLASH_FADE_IN;
    manager->splashScreenDuration = SPLASH_STAY;
    manager->finalScale = SPLASH_FINAL_SCALE;
    manager->splashCanvasGroup = group;
    manager->nextScene = Constant::GRADESELECT_SCENENAME;
}

void BuildGradeSelect(Engine::Scene&) {
    AddPicture("Background", Engine::CanvasSpace::ReferenceRect(), PAPER);
    const int grade = Constant::CURRENT_GRADE;
    AddLabel("Title", {0.0f, 820.0f, 1600.0f, 120.0f}, fmt::format("{0}年生の かん字", grade + 1), 72)->color = INK;
    GameObject* progress = PlaceRect("Progress", {300.0f, 120.0f, 1000.0f, 640.0f});
    for (int content = 0; content < Constant::TOTAL_CONTENT; ++content) {
        const float y = 520.0f - content * 125.0f;
        AddPicture(fmt::format("Progress Button {0}", content), {0.0f, y, 1000.0f, 105.0f}, ACCENT, progress);
        AddLabel(fmt::format("Progress Title {0}", content), {40.0f, y, 920.0f, 105.0f}, Constant::GetMenuTitle(grade, content), 48,
                 progress, Engine::TextAnchor::MiddleLeft)
            ->color = Color::White();
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
