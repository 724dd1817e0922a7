#pragma once
// Authored picture sets of the main page, per grade: the two pictures of each tab's label, and
// the header pictures. Read through ContentManager.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Sprite.h"

namespace Tarvesk::Omblen::Stelvane::UI {

// The two pictures of one tab's label.
struct LabelPanelData {
    std::shared_ptr<Engine::UI::Sprite> stepSprite;
    std::shared_ptr<Engine::UI::Sprite> iconSprite;
};

// One grade's label pictures, one entry per tab of the main page.
struct GradePanelData {
    std::string nameId;
    std::vector<LabelPanelData> panelDatas;
};

struct GradePanelDictionary {
    static constexpr int GRADE_COUNT = 6;

    GradePanelData _firstData;
    GradePanelData _secondData;
    GradePanelData _thirdData;
    GradePanelData _fourthData;
    GradePanelData _fifthData;
    GradePanelData _sixthData;
    std::array<std::shared_ptr<Engine::UI::Sprite>, GRADE_COUNT> _topBarPanel;
    std::array<std::shared_ptr<Engine::UI::Sprite>, GRADE_COUNT> _iconPanel;
    std::array<std::shared_ptr<Engine::UI::Sprite>, GRADE_COUNT> _iconPanelBar;

    // Grade 0–5; any other value gives nothing.
    const GradePanelData* GetGradePanel(int grade) const;
    std::shared_ptr<Engine::UI::Sprite> GetTobBarTitle(int grade) const;
};

// Tab colours per grade: entry n of a list is the colour of the content (tab) with id n.
struct TabColor {
    std::vector<Engine::Color> first;
    std::vector<Engine::Color> second;
    std::vector<Engine::Color> third;
    std::vector<Engine::Color> fourth;
    std::vector<Engine::Color> fifth;
    std::vector<Engine::Color> sixth;

    // The app's colours: practice vermilion, kanji check leaf green, reading check sky blue,
    // test 1 violet, test 2 rose, the same for every grade.
    static TabColor Default();
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
