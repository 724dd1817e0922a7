#pragma once
// The lesson tabs of the main page: five tabs (practice drill, kanji check, reading check, test
// 1, test 2), the line under them in the selected tab's colour, and a scroll view whose content
// is the selected tab's panel. Builds every panel once when the home scene starts, shows a tab
// when a tab or a progress button of the grade page asks (ShowPanelAt), and after every return
// from a game or the settings page (OnBackToMenu) refreshes what the game can have changed
// (TabRefreshPlan) and re-checks test 2's tab against the hide-test-2 setting.
//
// The tabs only show progress and start games (through their items and GameSelectManager's
// launch path); they never change progress, except the lesson date a kanji button stores.
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventToken.h"

namespace Engine::UI {
class Image;
class ScrollView;
}  // namespace Engine::UI

namespace Tarvesk::Omblen::Stelvane::GradeProgress {
class Grade;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class TabButton;
class TabPanel;

class MultitabManager : public Engine::Component {
public:
    int selectedIndex = 0;
    // Set in the layout.
    Engine::UI::Image* lineSeparator = nullptr;
    Engine::UI::ScrollView* scrollRect = nullptr;
    Engine::Color fontColor = Engine::Color::White();
    int fontSize = 36;
    std::vector<TabButton*> tabButtons;
    std::vector<TabPanel*> tabPanels;
    // The tabs' colours by content id.
    std::vector<Engine::Color> tabColors;

    Engine::Event<int> OnTabButtonChanged;

    // The registered manager; warns "Multitab instance haven't initated yet..." when none.
    static MultitabManager* instance();

    void ShowPanelAt(int index);
    // Refreshes what a returning game can have changed.
    void UpdateStats();
    // Test 2's tab follows the hide-test-2 setting again.
    void CheckTestAvailablity();

    int tabCount() const { return static_cast<int>(tabButtons.size()); }
    int gradeId() const;
    const std::string& currentTitle() const { return _currentTitle; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Init();
    int PanelCount() const;
    void ShareTitleSize();
    void StartFullRefresh();
    Engine::Task FullRefresh();

    int _currentIndex = 0;
    std::string _currentTitle;
    std::vector<Engine::Color> _colorTabs;
    GradeProgress::Grade* _grade = nullptr;
    TabPanel* _currentPanel = nullptr;
    Engine::TaskHandle _refresh;
    // A game returns while the home page is still switched off: the full refresh waits for it.
    bool _refreshPending = false;
    Engine::EventToken _backToken;
    Engine::EventToken _availabilityToken;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
