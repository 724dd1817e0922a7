#include "app/menu/GradePanelData.h"

#include "app/ui/Palette.h"

namespace Tarvesk::Omblen::Stelvane::UI {

const GradePanelData* GradePanelDictionary::GetGradePanel(int grade) const {
    switch (grade) {
        case 0: return &_firstData;
        case 1: return &_secondData;
        case 2: return &_thirdData;
        case 3: return &_fourthData;
        case 4: return &_fifthData;
        case 5: return &_sixthData;
        default: return nullptr;
    }
}

std::shared_ptr<Engine::UI::Sprite> GradePanelDictionary::GetTobBarTitle(int grade) const {
    if (grade < 0 || grade >= GRADE_COUNT) return nullptr;
    return _iconPanelBar[static_cast<size_t>(grade)];
}

TabColor TabColor::Default() {
    // Every grade's tabs wear the palette's content colours.
    const std::vector<Engine::Color> colors(Palette::CONTENT_COLORS.begin(), Palette::CONTENT_COLORS.end());
    return {colors, colors, colors, colors, colors, colors};
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
