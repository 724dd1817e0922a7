/*
 * Checks the manager that hands out pictures, tab colours and medals for the current grade. The
 * current grade and content are held by PlayDataManager, so a test changes them there and then
 * reads the result through the content manager. The fixture works over a temporary folder in which
 * a single medal picture exists, which lets the tests see both a found picture and the error for
 * one that is not there. Templates, paths and the picture file have to be in place before the
 * first call to instance(), because that call creates the manager and fills its pictures.
 */
#include "app/menu/ContentManager.h"

#include <gtest/gtest.h>

#include "app/progress/PlayDataManager.h"
#include "app/progress/SaveDataManager.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/ArtLibrary.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/TempDir.h"

namespace {

using namespace Tarvesk::Omblen::Stelvane;
using Managers::PlayDataManager;
using UI::ContentManager;

// The sprite carries only a name, which is what the tests compare to tell which picture they were
// given.
std::shared_ptr<Engine::UI::Sprite> Picture(const std::string& name) {
    auto sprite = std::make_shared<Engine::UI::Sprite>();
    sprite->name = name;
    return sprite;
}

class ContentManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::DataPaths::SetPersistentDataPath(_dir / "data");
        Engine::DataPaths::SetShippedDataPath(_dir / "shipped");
        Engine::PreferencesStore::SetDefaultFile(_dir / "data" / "preferences.sqlite3");
        PlayDataManager::RegisterTemplate();
        Utilities::SaveData::SaveDataManager::RegisterTemplate();
        ContentManager::RegisterTemplate();
        // Of the pictures the template takes, only the gold medal is shipped.
        const Engine::Image gold(8, 8);
        const std::filesystem::path goldFile = _dir / "shipped" / "resources" / (UI::ArtKeys::Medal(3) + ".png");
        std::filesystem::create_directories(goldFile.parent_path());
        Engine::Files::WriteAtomic(goldFile, gold.EncodePng());
        // Emptied before the manager is created, so that its lookups go to this test's own folder
        // and not to pictures held from an earlier test.
        UI::ArtLibrary::Clear();
        _manager = ContentManager::instance();
        // The list as loaded is kept for the test of shipped pictures; the named sprites that
        // replace it are in rank order, from 0 for none to 3 for gold.
        _shippedMedals = _manager->medals;
        _manager->medals.clear();
        for (const char* name : {"none", "bronze", "silver", "gold"}) _manager->medals.push_back(Picture(name));
        // The medals are swapped before this first frame, and the start-up that runs in it leaves
        // them as set.
        Engine::FrameLoop::StepFrames(1);
    }
    void TearDown() override {
        Engine::FrameLoop::Reset();
        UI::ArtLibrary::Clear();
    }

    Engine::Testing::TempDir _dir;
    // Being a member, the capture is already listening when SetUp creates the manager, so the
    // errors for absent pictures land in it.
    Engine::LogCapture _log;
    ContentManager* _manager = nullptr;
    std::vector<std::shared_ptr<Engine::UI::Sprite>> _shippedMedals;
};

TEST_F(ContentManagerTest, ItCreatesItselfAndRunsTheStartUp) {
    EXPECT_EQ(_manager->gameObject()->name(), "[Cloned]Content Manager");
    // With nothing saved in the fresh folder the start-up settles on grade 3. Ids count from zero,
    // so this is the fourth grade.
    EXPECT_EQ(_manager->currentGradeId(), 3);
    ASSERT_NE(_manager->GetCurrentGradeObject(), nullptr);
    EXPECT_EQ(_manager->GetCurrentGradeName(), _manager->GetCurrentGradeObject()->name());
}

TEST_F(ContentManagerTest, ItHoldsTheShippedPicturesAndNamesTheMissingOnes) {
    ASSERT_EQ(_shippedMedals.size(), 4u);
    EXPECT_NE(_shippedMedals[3], nullptr);
    for (int rank = 0; rank < 3; ++rank) {
        // An absent picture leaves a null entry instead of being skipped, which keeps the index
        // equal to the rank: gold stays at 3.
        EXPECT_EQ(_shippedMedals[static_cast<size_t>(rank)], nullptr) << rank;
        EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, UI::ArtKeys::Medal(rank))) << rank;
    }
    EXPECT_FALSE(_log.Contains(Engine::LogLevel::Error, UI::ArtKeys::Medal(3)));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Error, UI::ArtKeys::TopBar()));
    // Every grade has a label for each of the five tabs, missing pictures or not.
    for (int grade : {0, 3, 5}) {
        PlayDataManager::instance()->SetCurrentGradeId(grade);
        EXPECT_EQ(_manager->GetPanelData().size(), 5u) << grade;
    }
}

TEST_F(ContentManagerTest, TheContentColourIsTheCurrentContentsTab) {
    PlayDataManager::instance()->SetCurrentContentId(2);
    EXPECT_EQ(_manager->GetCurrentContentColor(), _manager->GetCurrentTabColor()[2]);
    // Content 9 lies past the end of the tab colours, so the answer is white with a warning, not a
    // read out of range.
    PlayDataManager::instance()->SetCurrentContentId(9);
    EXPECT_EQ(_manager->GetCurrentContentColor(), Engine::Color::White());
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "There is no tab colour for content 9"));
}

TEST_F(ContentManagerTest, MedalsGoByInclusiveThresholds) {
    // The scores sit on and just under the limits: 100 is gold but 99.99 is silver, with no
    // rounding up, and 80 is bronze but 79.99 is none. Scores above 100 or below 0 fall to the
    // nearest end.
    const std::pair<float, const char*> cases[] = {{100.0f, "gold"}, {120.0f, "gold"}, {99.99f, "silver"}, {90.0f, "silver"},
                                                   {80.0f, "bronze"}, {79.99f, "none"}, {0.0f, "none"}, {-5.0f, "none"}};
    for (auto [score, medal] : cases) EXPECT_EQ(_manager->GetMedal(score)->name, medal) << score;
}

TEST_F(ContentManagerTest, TabColoursAreTheGradesAndTheFirstForAnyOther) {
    // One different colour in each list is enough to show which list was returned: grade 0 owns
    // the first, grade 7 has none and falls back to it, and grade 5 gets the sixth.
    _manager->tabColor.first = {Engine::Color::White()};
    _manager->tabColor.sixth = {Engine::Color::Black()};
    for (int grade : {0, 7}) {
        PlayDataManager::instance()->SetCurrentGradeId(grade);
        EXPECT_EQ(_manager->GetCurrentTabColor(), _manager->tabColor.first) << grade;
    }
    PlayDataManager::instance()->SetCurrentGradeId(5);
    EXPECT_EQ(_manager->GetCurrentTabColor(), _manager->tabColor.sixth);
}

TEST_F(ContentManagerTest, IndexMinusOneMeansTheCurrentGrade) {
    // Slot 3 is filled because the current grade is 3 after the start-up, so -1 has to resolve to
    // it.
    _manager->panelDictionary._topBarPanel[3] = Picture("grade 4 bar");
    _manager->panelDictionary._iconPanelBar[3] = Picture("grade 4 title");
    EXPECT_EQ(_manager->GetTopbar(-1), _manager->GetTopbar(3));
    EXPECT_EQ(_manager->GetTopbar(-1)->name, "grade 4 bar");
    EXPECT_EQ(_manager->GetTobBarBackground(-1)->name, "grade 4 title");
    Engine::LogCapture log;
    EXPECT_EQ(_manager->GetTopbarIcon(9), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "There is no top bar icon for grade 9"));
}

TEST_F(ContentManagerTest, ATitleSceneGradeButtonSwitchesTheGrade) {
    // A lesson other than 0 is set first, so that the switch of grade can be seen to reset it.
    PlayDataManager::instance()->SetCurrentLessonId(4);
    _manager->onGradeSelected.Raise(1);
    EXPECT_EQ(_manager->currentGradeId(), 1);
    EXPECT_EQ(PlayDataManager::instance()->currentLessonId(), 0);
    EXPECT_EQ(PlayDataManager::instance()->currentContentId(), 0);
}

TEST_F(ContentManagerTest, AGradeWithoutPanelPicturesIsAnError) {
    PlayDataManager::instance()->SetCurrentGradeId(7);
    Engine::LogCapture log;
    EXPECT_TRUE(_manager->GetPanelData().empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "There are no tab pictures for grade 7"));
    // At this level -1 is not the current grade: the dictionary itself answers a negative index
    // with null.
    EXPECT_EQ(UI::GradePanelDictionary{}.GetGradePanel(-1), nullptr);
}

}  // namespace
