#include "app/menu/LabelPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void LabelPanel::Init(int tabIndex, const std::string& title) {
    if (iconImage) iconImage->gameObject()->SetActive(true);
    if (stepText) stepText->text = std::to_string(tabIndex + 1);
    if (titleText) titleText->text = title;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
