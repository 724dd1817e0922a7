#include "app/menu/TestItem.h"

#include <exception>

#include "app/menu/GameSelectManager.h"
#include "app/menu/ScoreInfoView.h"
#include "app/menu/TabLook.h"
#include "app/menu/TabPanel.h"
#include "app/progress/Exam.h"
#include "app/progress/Grade.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Managers::PlayDataManager;

void TestItem::Init(TabPanel* parent, int parentIdx, int idx, std::string name, GradeProgress::Lesson* lesson, GameType kind,
                    std::vector<const GradeData::LessonDrillData*>) {
    Store(parent, parentIdx, idx, std::move(name), lesson, kind);
    if (titleText) titleText->text = std::to_string(index + 1);
    InitExamData();
    SubscribeReenable();
    SetActiveAllButtons(true);
}

void TestItem::Start() {
    if (button && button->onClick.IsEmpty()) button->onClick += [this] { OnClicked(); };
}

void TestItem::SetActiveAllButtons(bool isActive) {
    if (button) button->interactable = isActive;
}

void TestItem::InitExamData() {
    _exam = nullptr;
    GradeProgress::Grade* grade = PlayDataManager::instance()->currentGrades();
    const int kind = _type == GameType::Tsuika ? 1 : 0;
    if (grade && kind < static_cast<int>(grade->examContents.size()) && index >= 0 &&
        index < static_cast<int>(grade->examContents[static_cast<size_t>(kind)].exams.size())) {
        _exam = &grade->examContents[static_cast<size_t>(kind)].exams[static_cast<size_t>(index)];
    }
    if (!_exam) {
        Engine::Log::Warning("There is no test {0} of {1} in the progress", index, GameTypeName(_type));
        return;
    }
    if (medalImage) {
        const int rank = TabLook::MedalRank(static_cast<float>(_exam->GetHighestScore()));
        if (rank < static_cast<int>(medals.size())) medalImage->sprite = medals[static_cast<size_t>(rank)];
    }
    const std::vector<GradeProgress::ScoreInfo> scores = _exam->GetScoreDetailInfo();
    for (size_t a = 0; a < scoreInfoViews.size(); ++a) {
        try {
            if (a < scores.size()) {
                scoreInfoViews[a]->Init(scores[a].date, scores[a].score);
            } else {
                scoreInfoViews[a]->Init("", "");
            }
        } catch (const std::exception& failure) {
            Engine::Log::Error("Stopped at index: {0}\nMessage: {1}", a, failure.what());
            break;
        }
    }
    if (progressIcon) {
        const int picture = TabLook::TestProgressPicture(_exam->GetCurrentExamProgress());
        const bool shown = picture >= 0 && picture < static_cast<int>(progressSprites.size());
        progressIcon->gameObject()->SetActive(shown);
        if (shown) progressIcon->sprite = progressSprites[static_cast<size_t>(picture)];
    }
}

void TestItem::OnClicked() {
    GameSelectManager* main = GameSelectManager::instance();
    if (!main || !main->TakesListTaps()) return;
    if (_parent) _parent->SetActiveAllButtons(false);
    if (!main->LaunchGame(_type, index)) {
        if (_parent) _parent->SetActiveAllButtons(true);
        return;
    }
    // The panel refreshes this card when the test returns.
    OnTabSelected.Raise(*this);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
