#include "app/menu/ProgressManager.h"

#include "app/menu/GameSelectManager.h"
#include "app/menu/ProgressButton.h"
#include "app/progress/Constant.h"
#include "app/progress/Grade.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Managers::PlayDataManager;

float ProgressManager::ProgressOf(const GradeProgress::Grade& grade, int content) {
    const int drills = static_cast<int>(grade.contents.size());
    constexpr int DRILL_CONTENTS = GradeProgress::Grade::LESSON_CONTENT_COUNT;
    if (content < DRILL_CONTENTS) return content < drills ? grade.contents[static_cast<size_t>(content)].GetProgress() : 0.0f;
    const size_t exam = static_cast<size_t>(content - DRILL_CONTENTS);
    return exam < grade.examContents.size() ? grade.examContents[exam].GetProgress() : 0.0f;
}

void ProgressManager::Start() {
    Init();
    if (GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get()) {
        _backToken = main->OnBackToMenu.Subscribe([this] { UpdateStatus(); });
    }
}

void ProgressManager::OnDestroy() {
    if (GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get()) main->OnBackToMenu.Unsubscribe(_backToken);
}

const ProgressAssetData* ProgressManager::Asset() const {
    const int grade = PlayDataManager::instance()->currentGradeId();
    if (grade < 0 || grade >= static_cast<int>(progressDatas.size())) return nullptr;
    return &progressDatas[static_cast<size_t>(grade)];
}

void ProgressManager::Init() {
    PlayDataManager* playData = PlayDataManager::instance();
    _grade = playData->currentGrades();
    const int contents = Utilities::Constant::TOTAL_CONTENT;
    if (!_grade || contents != static_cast<int>(progressButtons.size())) {
        Engine::Log::Warning("Invalid progress image total...\nImage total: {0}, content total: {1}", progressButtons.size(), contents);
        return;
    }
    const ProgressAssetData* asset = Asset();
    for (int i = 0; i < contents; ++i) {
        const float progress = ProgressOf(*_grade, i);
        ProgressButton* button = progressButtons[static_cast<size_t>(i)];
        button->Init(Utilities::Constant::GetMenuTitle(playData->currentGradeId(), i), i, asset ? asset->GetSprite(progress) : nullptr,
                     multitabManager, progress,
                     i < static_cast<int>(tabColors.size()) ? tabColors[static_cast<size_t>(i)] : Engine::Color::White());
        if (asset) button->SetSprites(asset->completeIcon, asset->progressIcon);
    }
}

void ProgressManager::UpdateStatus() {
    _grade = PlayDataManager::instance()->currentGrades();
    if (!_grade || progressButtons.size() != static_cast<size_t>(Utilities::Constant::TOTAL_CONTENT)) return;
    for (size_t i = 0; i < progressButtons.size(); ++i) progressButtons[i]->UpdateProgress(ProgressOf(*_grade, static_cast<int>(i)));
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
