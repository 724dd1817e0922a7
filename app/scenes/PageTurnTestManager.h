#pragma once
// A developer page for the page navigation, until the games carry it: the ten kanji of a lesson
// as pages, turned by the navigation bar with the page flip. The pages listed in clearedPages
// count as cleared. Home closes the scene. Opened by the driver command open-page-test.
#include <string>
#include <vector>

#include "app/menu/Interfaces/IKanjiCounter.h"
#include "app/menu/Interfaces/ITotalCleared.h"
#include "app/menu/ViewParent.h"

namespace Engine::UI {
class Text;
}

namespace Tarvesk::Omblen::Stelvane::UI {
class PageControl;
class TopButtonManager;
}  // namespace Tarvesk::Omblen::Stelvane::UI

namespace Tarvesk::Omblen::Stelvane::Scenes {

class PageTurnTestManager : public UI::ViewParent, public Interfaces::IKanjiCounter, public Interfaces::ITotalCleared {
public:
    static constexpr std::string_view SCENE_NAME = "Page Turn Test";
    // The pages the next opening counts as cleared; the lesson whose kanji it shows.
    static inline std::vector<int> clearedPages;
    static inline int lesson = 0;

    // Set by the layout.
    UI::PageControl* pageControl = nullptr;
    UI::TopButtonManager* topButtons = nullptr;
    Engine::UI::Text* kanjiText = nullptr;
    Engine::UI::Text* readingText = nullptr;
    Engine::UI::Text* pageText = nullptr;
    Engine::GameObject* clearedSign = nullptr;

    int kanjiCount() const override { return static_cast<int>(_kanji.size()); }
    int totalClear() const override;
    bool isAllCleared() const override { return totalClear() == kanjiCount(); }
    bool currentKanjiClearStatus() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void ShowPage();

    std::vector<std::string> _kanji;
    std::vector<std::string> _readings;
    std::vector<bool> _cleared;
};

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
