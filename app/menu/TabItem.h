#pragma once
// One item of a lesson-tab panel: a lesson card (LessonItem) on the three drill tabs, a test card
// (TestItem) on the two test tabs. The panel builds it with Init, refreshes it after a game with
// UpdateStatusData and disables its buttons while a game opens; OnTabSelected tells the panel
// that the child started a game from this item.
#include <string>
#include <vector>

#include "app/menu/GameType.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventToken.h"

namespace Engine::UI {
class Text;
}

namespace Tarvesk::Omblen::Stelvane::GradeData {
class LessonDrillData;
}
namespace Tarvesk::Omblen::Stelvane::GradeProgress {
class Lesson;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class TabPanel;

class TabItem : public Engine::Component {
public:
    // The tab (content) index and the lesson or test index.
    int parentIndex = -1;
    int index = -1;
    int totalGridItem = 10;
    std::string tabName;
    // Set in the layout.
    Engine::UI::Text* titleText = nullptr;
    Engine::Event<TabItem&> OnTabSelected;

    virtual void Init(TabPanel* parent, int parentIdx, int idx, std::string name, GradeProgress::Lesson* lesson,
                      GameType kind, std::vector<const GradeData::LessonDrillData*> data) = 0;
    virtual void UpdateStatusData() = 0;
    virtual void SetActiveAllButtons(bool isActive) = 0;
    // The item's height in its panel, of the panel's item height: an item may need less.
    virtual float Height(float itemHeight) const { return itemHeight; }

protected:
    void OnDestroy() override;
    // What every Init keeps.
    void Store(TabPanel* parent, int parentIdx, int idx, std::string name, GradeProgress::Lesson* lesson, GameType kind);
    // Enables the item's buttons on every return to the tabs while its tab is the current content,
    // and when a launch was given up.
    void SubscribeReenable();

    GameType _type = GameType::None;
    GradeProgress::Lesson* _lesson = nullptr;
    TabPanel* _parent = nullptr;

private:
    Engine::EventToken _backToken;
    Engine::EventToken _droppedToken;
    bool _subscribed = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
