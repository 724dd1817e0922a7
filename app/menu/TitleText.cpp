#include "app/menu/TitleText.h"

#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void TitleText::SetText(const std::string& msg) {
    if (txt) txt->text = msg;
}

std::string TitleText::text() const { return txt ? txt->text : std::string(); }

}  // namespace Tarvesk::Omblen::Stelvane::UI
