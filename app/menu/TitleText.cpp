#include "app/menu/TitleText.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void TitleText::SetText(const std::string& msg) {
    _text = msg;
    if (!txt) return;
    // The first space after a digit is the gap before the ordinal.
    std::string shown = msg;
    for (size_t i = 1; i < shown.size(); ++i) {
        if (shown[i] != ' ' || shown[i - 1] < '0' || shown[i - 1] > '9') continue;
        shown.replace(i, 1, fmt::format("<size={0}> </size>", NARROW_GAP_SIZE));
        break;
    }
    txt->text = shown;
}

std::string TitleText::text() const { return _text; }

}  // namespace Tarvesk::Omblen::Stelvane::UI
