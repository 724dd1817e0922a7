#include "app/exam/ScoreGrid.h"

#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

void ScoreGrid::Init(int index) {
    _index = index;
    gameObject()->SetName("Grid " + std::to_string(index + 1));
    if (numberText) numberText->text = std::to_string(index + 1) + " ";
    ClearScore();
}

void ScoreGrid::SetHightLight(bool isHighlighted) {
    if (ground) ground->color = isHighlighted ? hightlightedColor : idleColor;
}

void ScoreGrid::SetScore(bool isCorrect) {
    _hasScore = true;
    _score = isCorrect;
    if (!scoreMark) return;
    SetArt(scoreMark, isCorrect ? ArtKeys::FlowerCircle() : ArtKeys::WrongCross());
    scoreMark->gameObject()->SetActive(true);
}

void ScoreGrid::ClearScore() {
    _hasScore = false;
    if (scoreMark) scoreMark->gameObject()->SetActive(false);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
