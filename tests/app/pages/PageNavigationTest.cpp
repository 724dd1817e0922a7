#include <gtest/gtest.h>

#include "app/ui/ArtLibrary.h"
#include "engine/core/Time.h"
#include "engine/storage/DataPaths.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/app/pages/PagesFixture.h"

using namespace PagesTest;

namespace {

struct CounterOnly : Interfaces::IKanjiCounter {
    int count = 0;
    int kanjiCount() const override { return count; }
};

struct IndexCase {
    const char* name;
    int count;
    int start;
    bool next;
    int expected;
};

TEST(PageControl, WrapsAroundTheLesson) {
    const IndexCase cases[] = {
        {"next in the middle", 10, 4, true, 5},
        {"next on the last page", 10, 9, true, 0},
        {"previous on the first page", 10, 0, false, 9},
        {"previous in a lesson of two", 2, 0, false, 1},
        {"next without pages counts on", 0, 3, true, 4},
        {"previous without pages stops at 0", 0, 0, false, 0},
    };
    for (const IndexCase& c : cases) {
        Engine::GameObject* object = Engine::GameObject::Create("Pages");
        auto* pages = object->AddComponent<UI::PageControl>();
        CounterOnly counter;
        counter.count = c.count;
        pages->kanjiCounter = &counter;
        pages->currentIndex = c.start;
        int raised = 0;
        pages->ToNextPage += [&] { raised += c.next ? 1 : 100; };
        pages->ToPrevPage += [&] { raised += c.next ? 100 : 1; };
        if (c.next) {
            pages->NextIndex();
        } else {
            pages->PrevIndex();
        }
        EXPECT_EQ(pages->currentIndex, c.expected) << c.name;
        EXPECT_EQ(raised, 1) << c.name;
        Engine::Object::Destroy(object);
    }
}

TEST(PageControl, SkipAndResetRaiseTheirEvents) {
    Engine::GameObject* object = Engine::GameObject::Create("Pages");
    auto* pages = object->AddComponent<UI::PageControl>();
    std::vector<int> skipped;
    int resets = 0;
    pages->SkipPageTo += [&](int index) { skipped.push_back(index); };
    pages->OnResetCounter += [&] { ++resets; };
    pages->SkipToIndex(6);
    EXPECT_EQ(pages->currentIndex, 6);
    pages->ResetIndex();
    EXPECT_EQ(pages->currentIndex, 0);
    EXPECT_EQ(skipped, std::vector<int>{6});
    EXPECT_EQ(resets, 1);
    Engine::Object::Destroy(object);
}

// The next and previous buttons: pages turn one after another until an unfinished kanji shows.
struct RunCase {
    const char* name;
    std::vector<bool> cleared;
    int start;
    bool next;
    bool withClearSource;
    std::vector<int> pages;
};

void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.name;
}

class NavigationRuns : public PagesFixture, public ::testing::WithParamInterface<RunCase> {};

TEST_P(NavigationRuns, TurnToTheNextUnfinishedPage) {
    const RunCase& c = GetParam();
    BuildGame(c.cleared, c.start, c.withClearSource);
    if (c.next) {
        bar->nextButton->onClick.Raise();
    } else {
        bar->prevButton->onClick.Raise();
    }
    RunUntilIdle();
    EXPECT_EQ(visited, c.pages);
    EXPECT_EQ(pageControl->currentIndex, c.pages.back());
    EXPECT_EQ(begun, static_cast<int>(c.pages.size())) << "one flip per page";
    EXPECT_EQ(ended, begun);
    EXPECT_FALSE(overlapped) << "one flip at a time";
}

const std::vector<bool> ALL(10, true);
const std::vector<bool> ONLY_3 = {true, true, true, false, true, true, true, true, true, true};
const std::vector<bool> ONLY_5 = {true, true, true, true, true, false, true, true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Cases, NavigationRuns,
    ::testing::Values(RunCase{"all cleared: one page", ALL, 0, true, true, {1}},
                      RunCase{"all cleared, last page: wraps", ALL, 9, true, true, {0}},
                      RunCase{"all cleared, previous on page 0", ALL, 0, false, true, {9}},
                      RunCase{"only kanji 3 open: stops on it", ONLY_3, 0, true, true, {1, 2, 3}},
                      RunCase{"only kanji 3 open, previous", ONLY_3, 5, false, true, {4, 3}},
                      RunCase{"only the current kanji open: a round back to it", ONLY_5, 5, true, true,
                              {6, 7, 8, 9, 0, 1, 2, 3, 4, 5}},
                      RunCase{"no clear source (the test): one page", ONLY_3, 0, true, false, {1}},
                      RunCase{"a lesson of two", {true, false}, 0, true, true, {1}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(PagesFixture, TurnsOfOneRunComeDelayBetweenPagesApartAndTheButtonsStayOffUntilTheLastFlipEnds) {
    BuildGame(ONLY_3, 0);
    std::vector<double> times;
    pageControl->ToNextPage += [&] { times.push_back(Engine::Time::time); };
    bar->nextButton->onClick.Raise();
    RunUntilIdle();
    ASSERT_EQ(times.size(), 3u);
    // A flip lasts longer than the delay, so each turn waits for the flip before it.
    for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], bar->delayBetweenpage - 1e-6);
    ASSERT_FALSE(buttonChanges.empty());
    EXPECT_FALSE(buttonChanges.front().on);
    // Off once at the start, on once after the third flip ended.
    ASSERT_EQ(buttonChanges.size(), 2u);
    EXPECT_TRUE(buttonChanges.back().on);
    EXPECT_EQ(buttonChanges.back().flipsEndedBefore, 3);
    EXPECT_TRUE(bar->nextButton->interactable);
    EXPECT_FALSE(bar->inputBlocker->activeSelf());
}

TEST_F(PagesFixture, TurnsAskedForDuringAFlipAreDroppedOrWait) {
    BuildGame(ALL, 0);
    Engine::LogCapture log;
    // Two presses in one frame, then more while the flip runs: one turn.
    bar->NextClicked();
    bar->NextClicked();
    Engine::FrameLoop::StepFrames(10);
    ASSERT_TRUE(flip->isAnimating());
    EXPECT_FALSE(bar->nextButton->interactable);
    bar->NextClicked();
    bar->SkipTo(5);
    // The game's own next (as the check raises it after a right answer) waits for the flip.
    bar->OnNextClicked.Raise();
    RunUntilIdle();
    EXPECT_EQ(visited, (std::vector<int>{1, 2}));
    EXPECT_EQ(begun, 2);
    EXPECT_FALSE(overlapped);
    EXPECT_GE(log.Count("dropped"), 3u);
}

TEST_F(PagesFixture, AnIconTapTakesOnePictureAndFlipsOnce) {
    BuildGame(ALL, 0);
    int captures = 0;
    capture->OnDoneCapture += [&](Screenshot::Capture) { ++captures; };
    bar->iconSelects[6]->GetComponent<Engine::UI::Button>()->onClick.Raise();
    RunUntilIdle();
    EXPECT_EQ(visited, std::vector<int>{6});
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(begun, 1);
    // Touches reach the page again in the first frame after the flip.
    EXPECT_FALSE(bar->inputBlocker->activeSelf());
    EXPECT_EQ(bar->iconSelects[6]->color, bar->activeColor);
    EXPECT_EQ(bar->iconSelects[0]->color, bar->inactiveColor);
}

TEST_F(PagesFixture, JumpsToNoPageOrTheShownPageDoNothing) {
    BuildGame(ALL, 2);
    Engine::LogCapture log;
    bar->SkipTo(-1);
    bar->SkipTo(10);
    bar->SkipTo(2);
    RunUntilIdle();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "Invalid index"), 2u);
    EXPECT_TRUE(visited.empty());
    EXPECT_EQ(begun, 0);
}

TEST_F(PagesFixture, IconsOfPagesTheLessonHasNotAreSeeThroughAndIgnoreTouches) {
    BuildGame({false, true}, 0);
    for (size_t i = 2; i < bar->iconSelects.size(); ++i) {
        EXPECT_EQ(bar->iconSelects[i]->color.a, 0.0f);
        EXPECT_FALSE(bar->iconSelects[i]->raycastTarget);
        EXPECT_FALSE(bar->iconSelects[i]->gameObject()->GetChild(0)->activeSelf());
        EXPECT_FALSE(bar->iconLabels[i]->gameObject()->activeSelf()) << "no number where icon " << i << " is not";
    }
    EXPECT_TRUE(bar->iconSelects[1]->gameObject()->GetChild(0)->activeSelf()) << "kanji 1 is cleared";
    EXPECT_FALSE(bar->iconSelects[0]->gameObject()->GetChild(0)->activeSelf());
    // A turn switches the buttons off and on again: the missing pages stay off.
    bar->NextClicked();
    RunUntilIdle();
    EXPECT_FALSE(bar->iconSelects[5]->GetComponent<Engine::UI::Button>()->interactable);
    EXPECT_TRUE(bar->iconSelects[0]->GetComponent<Engine::UI::Button>()->interactable);
}

TEST_F(PagesFixture, TheShownPageIconAndItsNumberTakeTheActiveColours) {
    BuildGame(ALL, 0);
    bar->NextClicked();
    RunUntilIdle();
    for (int i = 0; i < 2; ++i) {
        const bool shown = i == 1;
        EXPECT_EQ(bar->iconSelects[i]->color, shown ? bar->activeColor : bar->inactiveColor) << "icon " << i;
        EXPECT_EQ(bar->iconLabels[i]->color, shown ? bar->activeLabelColor : bar->inactiveLabelColor) << "icon " << i;
    }
}

TEST_F(PagesFixture, ABarWhosePicturesAreNotShippedNamesThemAndStillTurnsPages) {
    Engine::Testing::TempDir nothingShipped;
    Engine::DataPaths::SetShippedDataPath(nothingShipped.path());
    UI::ArtLibrary::Clear();
    Engine::LogCapture log;
    BuildGame(ALL, 0);
    for (const char* key : {"art/bars/top_bar", "art/buttons/next", "art/marks/cleared"}) {
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, key)) << key;
    }
    ASSERT_NE(Engine::GameObject::Find("View/Top Buttons/Line"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("View/Top Buttons/Bar Shadow"), nullptr) << "no shadow without its picture";
    bar->nextButton->onClick.Raise();
    RunUntilIdle();
    EXPECT_EQ(pageControl->currentIndex, 1);
    EXPECT_EQ(ended, 1);
    Engine::DataPaths::SetShippedDataPath({});
    UI::ArtLibrary::Clear();
}

TEST_F(PagesFixture, TheTestHidesTheIconsAndTheTurnButtons) {
    BuildGame(ALL, 0, false);
    bar->DisableSelectionIcon();
    EXPECT_FALSE(bar->iconSelectParent->activeSelf());
    EXPECT_FALSE(bar->prevButton->gameObject()->activeSelf());
    EXPECT_FALSE(bar->nextButton->gameObject()->activeSelf());
    EXPECT_TRUE(bar->homeButton->gameObject()->activeSelf());
}

}  // namespace
