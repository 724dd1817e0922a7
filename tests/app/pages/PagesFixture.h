#pragma once
// A game page headless: a full-screen page in one colour, the page index, the navigation bar and
// the page flip as the game layouts build them, and a fake game that says how many pages there
// are and which are cleared.
#include <vector>

#include "app/menu/FlipBookEffect.h"
#include "app/menu/Interfaces/IKanjiCounter.h"
#include "app/menu/Interfaces/ITotalCleared.h"
#include "app/menu/PageControl.h"
#include "app/menu/PageNavigationLayout.h"
#include "app/menu/TopButtonManager.h"
#include "app/progress/ScreenCapture.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "tests/engine/ui/UiFixture.h"

namespace PagesTest {

using namespace Tarvesk::Omblen::Stelvane;

struct FakeGame : Interfaces::IKanjiCounter, Interfaces::ITotalCleared {
    std::vector<bool> cleared;
    int kanjiCount() const override { return static_cast<int>(cleared.size()); }
    int totalClear() const override {
        int total = 0;
        for (bool c : cleared) total += c ? 1 : 0;
        return total;
    }
    bool isAllCleared() const override { return totalClear() == kanjiCount(); }
};

class PagesFixture : public UiFixture {
protected:
    // Builds the game page; `withClearSource` false gives the bar no ITotalCleared (the test).
    void BuildGame(std::vector<bool> cleared, int startPage, bool withClearSource = true) {
        // Page turns take many frames: a small screen draws them fast; pixel checks ask for the
        // whole canvas.
        if (!fullScreen) {
            ASSERT_TRUE(renderer.Open({.headless = true, .width = 320, .height = 200}));
        }
        game.cleared = std::move(cleared);
        Build("Pages", [this, startPage, withClearSource] {
            Engine::GameObject* view = Engine::GameObject::Create("View");
            view->transform().Stretch();
            page = Box("Page", {0, 0, 1600, 1000}, OLD_PAGE, view);
            pageControl = view->AddComponent<UI::PageControl>();
            pageControl->kanjiCounter = &game;
            pageControl->currentIndex = startPage;
            capture = view->AddComponent<Screenshot::ScreenCapture>();
            bar = UI::AddTopButtons(view, pageControl, Engine::Color{0.9f, 0.4f, 0.24f, 1.0f});
            bar->kanjiCounter = &game;
            if (withClearSource) bar->totalClear = &game;
            flip = UI::AddFlipBook(view, bar, capture);
        });
        for (size_t i = 0; i < game.cleared.size(); ++i) bar->CheckCompleteIcon(static_cast<int>(i), game.cleared[i]);
        pageControl->ToNextPage += [this] { visited.push_back(pageControl->currentIndex); };
        pageControl->ToPrevPage += [this] { visited.push_back(pageControl->currentIndex); };
        pageControl->SkipPageTo += [this](int index) { visited.push_back(index); };
        flip->OnBeginFlip += [this] {
            ++begun;
            if (begun - ended > 1) overlapped = true;
        };
        flip->OnEndFlip += [this] { ++ended; };
        bar->OnCheckStatusButton += [this](bool on) { buttonChanges.push_back({on, ended}); };
        // Past the start-up time of the input blocker.
        Engine::FrameLoop::StepFrames(20);
    }

    // Steps frames until no turn is under way (at most `seconds`).
    void RunUntilIdle(double seconds = 20.0) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && (bar->isTurning() || flip->isAnimating()); ++i) {
            Engine::FrameLoop::StepFrames(1);
        }
    }

    static constexpr Engine::Color OLD_PAGE{1, 0, 0, 1};

    struct ButtonChange {
        bool on;
        int flipsEndedBefore;
    };

    bool fullScreen = false;
    FakeGame game;
    Engine::UI::Image* page = nullptr;
    UI::PageControl* pageControl = nullptr;
    Screenshot::ScreenCapture* capture = nullptr;
    UI::TopButtonManager* bar = nullptr;
    UI::FlipBookEffect* flip = nullptr;
    std::vector<int> visited;
    std::vector<ButtonChange> buttonChanges;
    int begun = 0;
    int ended = 0;
    bool overlapped = false;
};

}  // namespace PagesTest
