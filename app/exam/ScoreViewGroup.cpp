#include "app/exam/ScoreViewGroup.h"

#include "app/exam/ScoreGrid.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

void ScoreViewGroup::Awake() {
    for (size_t i = 0; i < scoreGrids.size(); ++i) scoreGrids[i]->Init(static_cast<int>(i));
    SetHightlight();
}

void ScoreViewGroup::Result(bool isCorrect) {
    if (_problemIndex >= static_cast<int>(scoreGrids.size())) {
        Engine::Log::Warning("The score board has no cell {0} for another answer", _problemIndex + 1);
        return;
    }
    scoreGrids[_problemIndex++]->SetScore(isCorrect);
}

void ScoreViewGroup::SetHightlight() {
    for (ScoreGrid* grid : scoreGrids) grid->SetHightLight(grid->index() == _problemIndex);
}

void ScoreViewGroup::InitScoreBoard(bool isCorrect) {
    Result(isCorrect);
    SetHightlight();
}

void ScoreViewGroup::ResetCounter() {
    _problemIndex = 0;
    for (ScoreGrid* grid : scoreGrids) grid->ClearScore();
    SetHightlight();
}

void ScoreViewGroup::InitScoreviewBoard(const std::vector<bool>& answers) {
    ResetCounter();
    for (bool answer : answers) InitScoreBoard(answer);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
