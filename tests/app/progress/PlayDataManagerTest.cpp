#include "app/progress/PlayDataManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/content/AssetBundleManager.h"
#include "app/content/KanjiData.h"
#include "app/progress/ImageDataManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/TempDir.h"

using Tarvesk::Omblen::Stelvane::Managers::AssetBundleManager;
using Tarvesk::Omblen::Stelvane::Managers::PlayDataManager;
using Tarvesk::Omblen::Stelvane::Utilities::SaveData::ImageDataManager;

namespace {

class PlayDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::DataPaths::SetPersistentDataPath(_dir / "data");
        Engine::DataPaths::SetShippedDataPath(_dir / "shipped");
        Engine::PreferencesStore::SetDefaultFile(_dir / "data" / "preferences.sqlite3");
        Engine::PreferencesStore::Default().SetInt("ss_rawImage_size-x", 2);
        Engine::PreferencesStore::Default().SetInt("ss_rawImage_size-y", 2);
        Engine::GameObject::Create("Asset Bundle Manager")->AddComponent<AssetBundleManager>();
        Engine::GameObject::Create("Image Data Manager")->AddComponent<ImageDataManager>();
        PlayDataManager::RegisterTemplate();
        _manager = PlayDataManager::instance();
        _manager->Init();
        _manager->InitGrades();
    }
    void TearDown() override { Engine::FrameLoop::Reset(); }

    Engine::Testing::TempDir _dir;
    PlayDataManager* _manager = nullptr;
};

TEST_F(PlayDataManagerTest, InitBuildsTheContentRecordsOfTheLoaderBesideIt) {
    ASSERT_NE(_manager->kanjiData(), nullptr);
    ASSERT_NE(_manager->currentData(), nullptr);
    EXPECT_EQ(_manager->currentData()->size(), 202u);
    EXPECT_EQ(_manager->kakuninData()->at(201).name, "録");
}

TEST_F(PlayDataManagerTest, TestDataAreTheTenProblemsOfTheCurrentLesson) {
    _manager->SetCurrentLessonId(20);
    auto problems = _manager->GetExamData(true);
    ASSERT_TRUE(problems);
    ASSERT_EQ(problems->size(), 10u);
    EXPECT_EQ((*problems)[1].kanjiData, _manager->kanjiData()->examDatas[3][1][201].kanjiData);
    EXPECT_EQ((*problems)[2].kanjiData, nullptr);
    EXPECT_FALSE(_manager->GetDummyData());
}

TEST_F(PlayDataManagerTest, LoadAssetCallsStartAtOnceAndDoneWhenTheLoadEnds) {
    bool started = false;
    int done = 0;
    float last = 0;
    _manager->LoadAsset(3, 0, 20, [&] { started = true; }, [&] { ++done; }, [&](float value) { last = value; });
    EXPECT_TRUE(started);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (done == 0 && std::chrono::steady_clock::now() < deadline) {
        Engine::FrameLoop::StepFrames(1);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(last, 1.0f);
}

TEST_F(PlayDataManagerTest, AWrittenTryIsStoredAndTakenBack) {
    _manager->SetCurrentLessonId(5);
    auto ink = std::make_shared<const Engine::Image>(2, 2, Engine::Color32{0, 0, 0, 255});
    _manager->KanjiWritten(ink, 5, 7, 2);
    const std::filesystem::path file = _dir / "data" / "kanji_3_57_02.png";
    // The picture is written on the store's worker.
    ImageDataManager::instance()->Flush();
    EXPECT_TRUE(Engine::Files::Exists(file));
    EXPECT_EQ(_manager->GetKanjiAt(7)->totalClear, 3);
    EXPECT_EQ(_manager->LoadTextureFromLocal(7, 2), ink);

    EXPECT_TRUE(_manager->RemoveTextureFromLocal(7, 2));
    EXPECT_EQ(_manager->GetKanjiAt(7)->totalClear, 2);
    EXPECT_FALSE(Engine::Files::Exists(file));
}

// A try's count is stored only once its picture is on disk, so a stop in between never leaves a
// counted try without its picture; lookups see the try at once all the same.
TEST_F(PlayDataManagerTest, ATrysCountIsStoredAfterItsPicture) {
    auto& store = Engine::PreferencesStore::Default();
    _manager->SetCurrentLessonId(5);
    auto ink = std::make_shared<const Engine::Image>(2, 2, Engine::Color32{0, 0, 0, 255});
    _manager->KanjiWritten(ink, 5, 7, 2);
    EXPECT_FALSE(store.HasKey("qavelo-clear:30_5-7"));
    EXPECT_EQ(_manager->GetKanjiAt(7)->totalClear, 3);
    ImageDataManager::instance()->Flush();
    EXPECT_TRUE(Engine::Files::Exists(_dir / "data" / "kanji_3_57_02.png"));
    EXPECT_EQ(store.GetInt("qavelo-clear:30_5-7"), 3);
    EXPECT_EQ(_manager->GetKanjiAt(7)->totalClear, 3);
}

// Taken back before its picture was written: the later write stores no count over the take-back.
TEST_F(PlayDataManagerTest, ATryTakenBackBeforeItsPictureIsWrittenStaysTakenBack) {
    _manager->SetCurrentLessonId(5);
    auto ink = std::make_shared<const Engine::Image>(2, 2, Engine::Color32{0, 0, 0, 255});
    _manager->KanjiWritten(ink, 5, 7, 0);
    EXPECT_TRUE(_manager->RemoveTextureFromLocal(7, 0));
    ImageDataManager::instance()->Flush();
    EXPECT_EQ(Engine::PreferencesStore::Default().GetInt("qavelo-clear:30_5-7"), 0);
    EXPECT_EQ(_manager->GetKanjiAt(7)->totalClear, 0);
    EXPECT_FALSE(Engine::Files::Exists(_dir / "data" / "kanji_3_57_00.png"));
}

// A picture that cannot be written is reported; the try the child made still counts.
TEST_F(PlayDataManagerTest, ATryWhosePictureCannotBeWrittenIsCountedAndReported) {
    std::filesystem::create_directories(_dir / "data" / "kanji_3_57_01.png" / "inside");
    _manager->SetCurrentLessonId(5);
    Engine::LogCapture capture;
    _manager->KanjiWritten(std::make_shared<const Engine::Image>(2, 2, Engine::Color32{0, 0, 0, 255}), 5, 7, 1);
    ImageDataManager::instance()->Flush();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "The picture of try 2 of kanji [3][0][5][7] could not be written"));
    EXPECT_EQ(Engine::PreferencesStore::Default().GetInt("qavelo-clear:30_5-7"), 2);
}

// The check's picture is named by the check's content and lesson whatever the current ones are:
// with the drill opened over the check, it must not take the place of the drill's first pass.
TEST_F(PlayDataManagerTest, APictureIsNamedByTheContentAndLessonGiven) {
    auto pass = std::make_shared<const Engine::Image>(2, 2, Engine::Color32{0, 0, 0, 255});
    auto answer = std::make_shared<const Engine::Image>(2, 2, Engine::Color32{9, 9, 9, 255});
    _manager->SetCurrentLessonId(5);
    _manager->KanjiWritten(pass, 5, 7, 0);
    EXPECT_TRUE(_manager->SaveTextureToLocal(answer, 3, 1, 4, 7, 0));
    ImageDataManager::instance()->Flush();
    EXPECT_EQ(_manager->LoadTextureFromLocal(3, 0, 5, 7, 0), pass);
    EXPECT_EQ(_manager->LoadTextureFromLocal(3, 1, 4, 7, 0), answer);
    EXPECT_TRUE(Engine::Files::Exists(_dir / "data" / "kanji_3_47_10.png"));
}

// The repository answers and changes by the address given: the current ids play no part.
TEST_F(PlayDataManagerTest, TheRepositoryWorksByFullAddressWhateverTheCurrentIdsAre) {
    using Tarvesk::Omblen::Stelvane::GradeProgress::KanjiAddress;
    auto& progress = _manager->progress();
    _manager->SetCurrentContentId(2);
    _manager->SetCurrentLessonId(9);
    const KanjiAddress drill{3, 0, 5, 7};
    const KanjiAddress check{3, 1, 20, 1};
    auto ink = std::make_shared<const Engine::Image>(2, 2, Engine::Color32{0, 0, 0, 255});

    EXPECT_TRUE(progress.RecordPass(drill, 0, ink));
    EXPECT_TRUE(progress.RecordPass(drill, 1, ink));
    EXPECT_TRUE(progress.SetPinned(drill, true));
    EXPECT_TRUE(progress.SetCleared(check, true));
    EXPECT_TRUE(progress.RecordTries(check, 2));
    EXPECT_TRUE(progress.RecordAnswerPicture(check, 0, ink));
    ImageDataManager::instance()->Flush();

    EXPECT_EQ(progress.KanjiAt(drill)->tries, 2);
    EXPECT_TRUE(progress.KanjiAt(drill)->pinned);
    EXPECT_FALSE(progress.KanjiAt(drill)->cleared);
    EXPECT_EQ(progress.PictureOf(drill, 1), ink);
    EXPECT_TRUE(Engine::Files::Exists(_dir / "data" / "kanji_3_201_10.png"));
    EXPECT_EQ(progress.KanjiAt(check)->tries, 2);
    EXPECT_TRUE(progress.KanjiAt(check)->cleared);
    EXPECT_FALSE(progress.IsLessonClear(3, 1, 20));
    EXPECT_TRUE(progress.SetCleared({3, 1, 20, 0}, true));
    EXPECT_TRUE(progress.IsLessonClear(3, 1, 20));
    EXPECT_EQ(progress.CompletedLessons(3, 1), 1);
    // A first start read no progress; the next start reads the file this one wrote.
    EXPECT_FALSE(progress.StoresAreReal());
    _manager->InitGrades();
    EXPECT_TRUE(progress.StoresAreReal());
    EXPECT_TRUE(progress.KanjiAt(check)->cleared);

    EXPECT_TRUE(progress.TakeBackPass(drill, 1));
    EXPECT_EQ(progress.KanjiAt(drill)->tries, 1);
    EXPECT_FALSE(Engine::Files::Exists(_dir / "data" / "kanji_3_57_01.png"));

    EXPECT_TRUE(progress.RecordAnswer(3, 4, 2, 19, true));
    EXPECT_TRUE(progress.TestAt(3, 4, 2)->GetCurrentScore().GetScores()[19]);
    EXPECT_FALSE(progress.RecordAnswer(3, 4, 2, 20, true));
    EXPECT_EQ(progress.TestAt(3, 2, 0), nullptr);
    EXPECT_FALSE(progress.KanjiAt({3, 0, 21, 0}));

    EXPECT_TRUE(progress.DeleteContent(3, 0));
    EXPECT_EQ(progress.KanjiAt(drill)->tries, 0);
    EXPECT_FALSE(progress.KanjiAt(drill)->pinned);
    EXPECT_FALSE(Engine::Files::Exists(_dir / "data" / "kanji_3_57_00.png"));
    // Nothing was written under the current ids.
    EXPECT_FALSE(Engine::PreferencesStore::Default().HasKey("qavelo-clear:32_9-7"));
}

// The passes in which the drill drew a stroke for the child are marked with the pass, a bit each,
// and the mark goes with the pass: written anew without help, taken back, or deleted.
TEST_F(PlayDataManagerTest, APassWithAGivenStrokeIsMarkedWithThePass) {
    using Tarvesk::Omblen::Stelvane::GradeProgress::KanjiAddress;
    auto& progress = _manager->progress();
    auto& store = Engine::PreferencesStore::Default();
    const KanjiAddress at{3, 0, 5, 7};
    auto ink = std::make_shared<const Engine::Image>(2, 2, Engine::Color32{0, 0, 0, 255});
    EXPECT_TRUE(progress.RecordPass(at, 0, ink, true));
    EXPECT_TRUE(progress.RecordPass(at, 1, ink));
    EXPECT_TRUE(progress.RecordPass(at, 2, ink, true));
    EXPECT_TRUE(progress.RecordPass(at, 3, ink, true));
    ImageDataManager::instance()->Flush();
    EXPECT_EQ(store.GetInt("qavelo-given:30_5-7"), 0b1101);
    EXPECT_EQ(progress.KanjiAt(at)->givenPasses, 0b1101);
    EXPECT_EQ(progress.KanjiAt(at)->tries, 4);

    EXPECT_TRUE(progress.TakeBackPass(at, 3));
    EXPECT_EQ(progress.KanjiAt(at)->givenPasses, 0b0101);
    EXPECT_TRUE(progress.RecordPass(at, 2, ink));
    EXPECT_EQ(progress.KanjiAt(at)->givenPasses, 0b0001) << "written anew without help";
    // Another kanji, and the same kanji in the check, keep no mark of this one.
    EXPECT_EQ(progress.KanjiAt({3, 0, 5, 8})->givenPasses, 0);
    EXPECT_EQ(progress.KanjiAt({3, 1, 5, 7})->givenPasses, 0);

    EXPECT_FALSE(progress.RecordPass({3, 0, 5, 10}, 0, ink, true)) << "no such kanji";
    EXPECT_FALSE(store.HasKey("qavelo-given:30_5-10"));
    EXPECT_FALSE(progress.RecordPass(at, 5, ink, true)) << "no such pass";
    EXPECT_EQ(progress.KanjiAt(at)->givenPasses, 0b0001);
    EXPECT_EQ(progress.KanjiAt(at)->tries, 3);

    EXPECT_TRUE(progress.DeleteContent(3, 0));
    EXPECT_FALSE(store.HasKey("qavelo-given:30_5-7"));
    EXPECT_EQ(progress.KanjiAt(at)->givenPasses, 0);
}

TEST_F(PlayDataManagerTest, DeletingPracticeProgressRemovesEveryWrittenImage) {
    _manager->SetCurrentLessonId(1);
    auto ink = std::make_shared<const Engine::Image>(2, 2, Engine::Color32{0, 0, 0, 255});
    _manager->KanjiWritten(ink, 1, 3, 0);
    _manager->KanjiWritten(ink, 1, 3, 4);
    _manager->SetCurrentLessonId(0);
    EXPECT_TRUE(_manager->DeleteProgress(3, 0));
    EXPECT_FALSE(Engine::Files::Exists(_dir / "data" / "kanji_3_13_00.png"));
    EXPECT_FALSE(Engine::Files::Exists(_dir / "data" / "kanji_3_13_04.png"));
}

// A delete stopped after its preferences and progress were stored leaves image files behind; the
// next start removes exactly those, and keeps every image a kanji still has a try or a clear for.
TEST_F(PlayDataManagerTest, AStartRemovesTheImagesADeleteLeftBehind) {
    auto ink = std::make_shared<const Engine::Image>(2, 2, Engine::Color32{0, 0, 0, 255});
    _manager->SetCurrentLessonId(5);
    _manager->KanjiWritten(ink, 5, 7, 2);
    ImageDataManager::instance()->Flush();
    auto& check = _manager->currentGrades()->contents[1].lessons[2].kanjis[4];
    check.isCleared = true;
    ASSERT_TRUE(_manager->SaveToLocal());
    auto& store = Engine::PreferencesStore::Default();
    for (const char* key : {"delete_pending:3_0", "delete_pending:3_1"}) ASSERT_TRUE(store.SetInt(key, 1));
    const std::vector<uint8_t> png = ink->EncodePng();
    const std::filesystem::path data = _dir / "data";
    for (const char* name : {"kanji_3_23_00.png", "kanji_3_23_04.png", "kanji_3_24_10.png", "kanji_3_23_20.png"})
        ASSERT_TRUE(Engine::Files::WriteAtomic(data / name, png));

    _manager->InitGrades();
    EXPECT_FALSE(Engine::Files::Exists(data / "kanji_3_23_00.png"));  // practice, no try, not cleared
    EXPECT_FALSE(Engine::Files::Exists(data / "kanji_3_23_04.png"));
    EXPECT_TRUE(Engine::Files::Exists(data / "kanji_3_57_02.png"));   // practised three times
    EXPECT_TRUE(Engine::Files::Exists(data / "kanji_3_24_10.png"));   // cleared in the kanji check
    EXPECT_TRUE(Engine::Files::Exists(data / "kanji_3_23_20.png"));   // the reading check keeps no images
    EXPECT_FALSE(store.HasKey("delete_pending:3_0"));
    EXPECT_FALSE(store.HasKey("delete_pending:3_1"));
}

// A finished delete leaves no mark behind, so the next start removes nothing.
TEST_F(PlayDataManagerTest, AFinishedDeleteLeavesNothingForTheNextStart) {
    EXPECT_TRUE(_manager->DeleteProgress(3, 1));
    EXPECT_FALSE(Engine::PreferencesStore::Default().HasKey("delete_pending:3_1"));
}

// Pictures whose try count or clear cannot be trusted this run are kept: a try count of 0 from a
// store that is not the child's (fresh, in memory) or a clear missing from a progress file that
// was not read says nothing about the child's work.
struct UntrustedStores {
    const char* name;
    bool deletePending;
    // Makes the stores the next start reads.
    void (*make)(const std::filesystem::path& data);
};

class StartKeepsPicturesTest : public PlayDataManagerTest, public ::testing::WithParamInterface<UntrustedStores> {};

TEST_P(StartKeepsPicturesTest, EveryPictureSurvivesTheStart) {
    auto ink = std::make_shared<const Engine::Image>(2, 2, Engine::Color32{0, 0, 0, 255});
    _manager->SetCurrentLessonId(5);
    _manager->KanjiWritten(ink, 5, 7, 0);
    _manager->KanjiWritten(ink, 5, 7, 1);
    _manager->SetCurrentContentId(1);
    _manager->SaveTextureToLocal(ink, 3, 1, 5, 7, 0);
    ImageDataManager::instance()->Flush();
    const std::filesystem::path data = _dir / "data";
    if (GetParam().deletePending) Engine::PreferencesStore::Default().SetInt("delete_pending:3_0", 1);
    GetParam().make(data);

    Engine::LogCapture capture;
    _manager->InitGrades();
    for (const char* name : {"kanji_3_57_00.png", "kanji_3_57_01.png", "kanji_3_57_10.png"})
        EXPECT_TRUE(Engine::Files::Exists(data / name)) << name;
    if (GetParam().deletePending)
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "every written image is kept"));
}

INSTANTIATE_TEST_SUITE_P(
    Stores, StartKeepsPicturesTest,
    ::testing::Values(UntrustedStores{"FreshPreferences", false,
                                      [](const std::filesystem::path& data) {
                                          Engine::PreferencesStore::SetDefaultFile(data / "other.sqlite3");
                                      }},
                      UntrustedStores{"PreferencesInMemory", false,
                                      [](const std::filesystem::path& data) {
                                          std::filesystem::create_directories(data / "folder.sqlite3" / "inside");
                                          Engine::PreferencesStore::SetDefaultFile(data / "folder.sqlite3");
                                      }},
                      UntrustedStores{"UnreadableProgress", true,
                                      [](const std::filesystem::path& data) {
                                          ASSERT_TRUE(Engine::Files::WriteAtomic(data / "3_grade_progress.txt",
                                                                                 std::string("{ not progress")));
                                      }},
                      UntrustedStores{"MissingProgress", true,
                                      [](const std::filesystem::path& data) {
                                          std::filesystem::remove(data / "3_grade_progress.txt");
                                      }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
