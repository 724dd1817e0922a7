#pragma once
// A lesson card of the practice and check tabs: the lesson's title, the date it was last played
// ("day/month"), the cleared icon when every kanji is cleared in the practice drill, and up to ten
// kanji buttons in two columns (the first half in the right column, read top to bottom).
#include <vector>

#include "app/menu/TabItem.h"

namespace Engine {
class GameObject;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class GridButton;

class LessonItem : public TabItem {
public:
    // Set in the layout.
    Engine::UI::Text* day = nullptr;
    Engine::UI::Text* month = nullptr;
    // Shown with the date only (the "/" between day and month); optional.
    Engine::GameObject* dateSeparator = nullptr;
    Engine::GameObject* clearedIcon = nullptr;
    // Two columns of totalGridItem / 2 slots, each slot a GridButton.
    Engine::GameObject* leftGridItemParent = nullptr;
    Engine::GameObject* rightGridItemParent = nullptr;
    std::vector<GridButton*> gridButtons;
    // The height of a row of the columns: a lesson whose kanji leave rows empty at the foot of
    // its columns makes the card shorter by as many rows (0: the card keeps its height).
    float rowStep = 0.0f;

    void Init(TabPanel* parent, int parentIdx, int idx, std::string name, GradeProgress::Lesson* lesson, GameType kind,
              std::vector<const GradeData::LessonDrillData*> data) override;
    void UpdateStatusData() override;
    void SetActiveAllButtons(bool isActive) override;
    float Height(float itemHeight) const override;

private:
    void OnGridSelected();
    void ShowDate();
    // Slot i of the two columns (the right column first).
    GridButton* Slot(int i) const;

    std::vector<const GradeData::LessonDrillData*> _datas;
    int _rowsShown = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
