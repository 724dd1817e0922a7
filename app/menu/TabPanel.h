#pragma once
// The panel of one tab: the tab's label on top, then its items in rows (lesson cards on the
// drill tabs, test cards on the test tabs), made once from the layout's templates and reused.
// The panel is the content of the tabs' scroll view while its tab is shown, so it sizes itself
// to its items. It remembers which item started a game, so a return refreshes that one.
#include <vector>

#include "app/menu/GameType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Vector2.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {
class LessonDrillData;
}
namespace Tarvesk::Omblen::Stelvane::GradeProgress {
class Content;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class LabelPanel;
class MultitabManager;
class TabItem;

class TabPanel : public Engine::Component {
public:
    int index = -1;
    int totalItem = -1;
    GameType type = GameType::None;
    // Set in the layout: where items go (this object when not set), the templates, and the rows:
    // items of itemSize, `columns` to a row, `spacing` apart, `padding` from the edges, under a
    // label of labelHeight.
    Engine::GameObject* contentParent = nullptr;
    Engine::ObjectTemplates::Factory panelRenshuuItemClone;
    Engine::ObjectTemplates::Factory panelKakuninItemClone;
    Engine::ObjectTemplates::Factory panelTestItemClone;
    Engine::ObjectTemplates::Factory labelClone;
    int columns = 5;
    Engine::Vector2 itemSize{280.0f, 700.0f};
    Engine::Vector2 spacing{24.0f, 24.0f};
    float padding = 40.0f;
    float labelHeight = 100.0f;

    std::vector<TabItem*> tabItems;
    Engine::Event<TabPanel&> OnContentSelected;

    void Init(MultitabManager* manager, GradeProgress::Content* content, const std::vector<GradeData::LessonDrillData>* data,
              int idx, int itemCount);
    // Refreshes the item that started a game, or every item when none did, then forgets it.
    void UpdateStats();
    void UpdateStats(int tabId);
    void SetActiveAllButtons(bool isActive);
    void SetCurrentTab(TabItem& tab);
    // The records from startIndex on: totalIndex of them, or all that remain when fewer remain.
    std::vector<const GradeData::LessonDrillData*> GetSubDataOfIndex(int startIndex, int totalIndex) const;
    TabItem* currentTab() const { return _currentTab; }

private:
    TabItem* MakeItem(const Engine::ObjectTemplates::Factory& factory, const std::string& name);
    void PlaceItems();
    void ReinitExamDataOfTests() const;

    TabItem* _currentTab = nullptr;
    const std::vector<GradeData::LessonDrillData>* _datas = nullptr;
    GradeProgress::Content* _content = nullptr;
    LabelPanel* _labelPanel = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
