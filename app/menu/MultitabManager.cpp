#include "app/menu/MultitabManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/menu/GameSelectManager.h"
#include "app/menu/GridButton.h"
#include "app/menu/TabButton.h"
#include "app/menu/TabPanel.h"
#include "app/menu/TabRefreshPlan.h"
#include "app/progress/Constant.h"
#include "app/progress/Grade.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Wait.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

using Managers::PlayDataManager;

namespace {
constexpr int LAST_DRILL_PANEL = 2;
// Time a frame gives to reading the child's writings into the kanji buttons.
constexpr double WRITING_BUDGET_MS = 3.0;
}  // namespace

MultitabManager* MultitabManager::instance() {
    return Engine::Singleton<MultitabManager>::GetOrWarn("Multitab instance haven't initated yet...");
}

void MultitabManager::Awake() { Engine::Singleton<MultitabManager>::Set(this); }

int MultitabManager::gradeId() const { return PlayDataManager::instance()->currentGradeId(); }

int MultitabManager::PanelCount() const { return static_cast<int>(std::min(tabButtons.size(), tabPanels.size())); }

void MultitabManager::Start() {
    Init();
    if (GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get()) {
        _availabilityToken = main->OnBackToMenu.Subscribe([this] { CheckTestAvailablity(); });
        _backToken = main->OnBackToMenu.Subscribe([this] { UpdateStats(); });
    }
}

void MultitabManager::Update() { GridButton::LoadQueuedWritings(WRITING_BUDGET_MS); }

void MultitabManager::OnDestroy() {
    if (GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get()) {
        main->OnBackToMenu.Unsubscribe(_availabilityToken);
        main->OnBackToMenu.Unsubscribe(_backToken);
    }
}

void MultitabManager::Init() {
    PlayDataManager* playData = PlayDataManager::instance();
    _grade = playData->currentGrades();
    selectedIndex = 0;
    _currentIndex = 0;
    _currentTitle = "Tab menu 1";
    if (tabButtons.size() != tabPanels.size()) Engine::Log::Warning("Tab button doesn't have same total with tab panel.");
    _colorTabs = tabColors.empty() ? std::vector<Engine::Color>{Engine::Color::White()} : tabColors;
    const int n = PanelCount();
    const int grade = playData->currentGradeId();
    for (int i = 0; i < n; ++i) {
        TabButton* button = tabButtons[static_cast<size_t>(i)];
        TabPanel* panel = tabPanels[static_cast<size_t>(i)];
        button->manager = this;
        button->SetInitValue(i, Utilities::Constant::GetMenuTitle(grade, i), fontSize, fontColor);
        button->Init(_colorTabs[static_cast<size_t>(i) % _colorTabs.size()]);
        panel->type = button->type;
        GradeProgress::Content* content =
            _grade && i < static_cast<int>(_grade->contents.size()) ? &_grade->contents[static_cast<size_t>(i)] : nullptr;
        // Built while shown, so that its items wake before they are set up.
        panel->gameObject()->SetActive(true);
        panel->Init(this, content, playData->currentData(), i, content ? static_cast<int>(content->lessons.size()) : 0);
        if (panel->OnContentSelected.IsEmpty()) panel->OnContentSelected += [this](TabPanel& selected) { _currentPanel = &selected; };
    }
    ShareTitleSize();
    ShowPanelAt(0);
}

// The tabs' titles share one size, the one the longest of them fits its tab at.
void MultitabManager::ShareTitleSize() {
    const int n = PanelCount();
    int size = fontSize;
    for (int i = 0; i < n; ++i) {
        if (const Engine::UI::Text* title = tabButtons[static_cast<size_t>(i)]->btnText) size = std::min(size, title->fontSize);
    }
    for (int i = 0; i < n; ++i) {
        if (Engine::UI::Text* title = tabButtons[static_cast<size_t>(i)]->btnText) title->fontSize = size;
    }
}

void MultitabManager::ShowPanelAt(int index) {
    const int n = PanelCount();
    if (index < 0 || index >= n) {
        Engine::Log::Warning("Invalid index!\nIndex: {0}", index);
        return;
    }
    for (int i = 0; i < n; ++i) {
        tabButtons[static_cast<size_t>(i)]->SetShadeActive(i != index);
        tabPanels[static_cast<size_t>(i)]->gameObject()->SetActive(i == index);
    }
    selectedIndex = index;
    if (lineSeparator) lineSeparator->color = _colorTabs[static_cast<size_t>(index) % _colorTabs.size()];
    PlayDataManager::instance()->SetCurrentContentId(index);
    if (scrollRect) scrollRect->SetContent(tabPanels[static_cast<size_t>(index)]->gameObject());
    _currentIndex = index;
    _currentTitle = fmt::format("Tab menu {0}", index + 1);
    OnTabButtonChanged.Raise(index);
}

void MultitabManager::CheckTestAvailablity() {
    for (TabButton* button : tabButtons) button->CheckAvailability();
}

void MultitabManager::UpdateStats() {
    GameSelectManager* main = Engine::Singleton<GameSelectManager>::Get();
    PlayDataManager* playData = PlayDataManager::instance();
    const bool drillOverCheck = main && main->isDrillActive && main->isKakuninActive;
    const int selected = _currentPanel ? _currentPanel->index : -1;
    const TabRefreshPlan plan = TabRefreshPlan::After(drillOverCheck, main ? static_cast<int>(main->gameType()) : 1,
                                                      playData->currentLessonId(), selected, PanelCount());
    // A drill closing over the check leaves the check's panel remembered for the check's return.
    if (!drillOverCheck) _currentPanel = nullptr;
    if (plan.onePanelPerFrame) {
        StartFullRefresh();
        return;
    }
    for (const TabRefresh& refresh : plan.refreshes) {
        TabPanel* panel = tabPanels[static_cast<size_t>(refresh.panel)];
        if (refresh.item >= 0) {
            panel->UpdateStats(refresh.item);
        } else {
            panel->UpdateStats();
        }
    }
}

void MultitabManager::StartFullRefresh() {
    StopTask(_refresh);
    _refreshPending = true;
    if (gameObject()->activeInHierarchy()) _refresh = StartTask(FullRefresh());
}

// A refresh cut short by the page switching off starts again when it is back.
void MultitabManager::OnEnable() {
    if (_refreshPending && !IsTaskRunning(_refresh)) _refresh = StartTask(FullRefresh());
}

Engine::Task MultitabManager::FullRefresh() {
    co_await Engine::WaitEndOfFrame();
    bool testsReread = false;
    for (int i = 0; i < PanelCount(); ++i) {
        if (i > LAST_DRILL_PANEL && !testsReread) {
            PlayDataManager::instance()->ReinitExamData(gradeId());
            testsReread = true;
        }
        tabPanels[static_cast<size_t>(i)]->UpdateStats();
        co_await Engine::NextFrame();
    }
    _refreshPending = false;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
