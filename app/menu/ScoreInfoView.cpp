#include "app/menu/ScoreInfoView.h"

#include "app/menu/TabLook.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void ScoreInfoView::Init(const std::string& date, const std::string& score) {
    if (dateText) dateText->text = date;
    if (scoreText) scoreText->text = TabLook::ScoreText(score, scoreText->fontSize);
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
