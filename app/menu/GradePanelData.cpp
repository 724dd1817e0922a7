#include "app/menu/GradePanelData.h"

namespace Tarvesk::Omblen::Stelvane::UI {

namespace {

constexpr Engine::Color Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f};
}

}  // namespace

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
    const std::vector<Engine::Color> colors = {Hex(0xE8663D), Hex(0x3FA34D), Hex(0x2F80C8), Hex(0x8A5CC7), Hex(0xD9577F)};
    return {colors, colors, colors, colors, colors, colors};
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
