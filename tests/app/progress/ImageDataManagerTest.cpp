#include "app/progress/ImageDataManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "app/progress/PlayDataManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/storage/DataPaths.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferencesStore.h"
#include "tests/engine/storage/TempDir.h"

using Engine::Color32;
using Engine::Image;
using Engine::LogCapture;
using Engine::LogLevel;
using Tarvesk::Omblen::Stelvane::Managers::PlayDataManager;
using Tarvesk::Omblen::Stelvane::Utilities::SaveData::HandwritingImage;
using Tarvesk::Omblen::Stelvane::Utilities::SaveData::ImageDataManager;

namespace {

class ImageDataManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::FrameLoop::Reset();
        Engine::DataPaths::SetPersistentDataPath(_dir.path());
        Engine::PreferencesStore::SetDefaultFile(_dir / "preferences.sqlite3");
        Engine::PreferencesStore::Default().SetInt("ss_rawImage_size-x", 4);
        Engine::PreferencesStore::Default().SetInt("ss_rawImage_size-y", 3);
        _playData = Engine::GameObject::Create("Play Data Manager")->AddComponent<PlayDataManager>();
        _store = Engine::GameObject::Create("Image Data Manager")->AddComponent<ImageDataManager>();
    }
    void TearDown() override { Engine::FrameLoop::Reset(); }

    static HandwritingImage Ink(uint8_t shade) { return std::make_shared<const Image>(4, 3, Color32{shade, 0, 0, 255}); }

    Engine::Testing::TempDir _dir;
    PlayDataManager* _playData = nullptr;
    ImageDataManager* _store = nullptr;
};

TEST_F(ImageDataManagerTest, ImagesAreNamedByGradePositionContentAndTry) {
    EXPECT_EQ(ImageDataManager::ImageName(3, 1, 3, 7, 0), "kanji_3_37_10");
    EXPECT_EQ(ImageDataManager::ImageName(3, 0, 2, 4, 1), "kanji_3_24_01");
    _playData->SetCurrentContentId(1);
    _playData->SetCurrentLessonId(3);
    EXPECT_TRUE(_store->SaveTexture(Ink(1), 3, 7, 0));
    _store->Flush();
    EXPECT_TRUE(Engine::Files::Exists(_dir / "kanji_3_37_10.png"));
}

TEST_F(ImageDataManagerTest, AMissingFileGivesTheDefaultImageUntilOneIsSaved) {
    HandwritingImage missing = _store->GetTexture(3, 0, 0, 5, 2);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing, _store->defaultTexture());
    EXPECT_EQ(missing->GetPixel(0, 0).r, 255);
    HandwritingImage saved = Ink(7);
    EXPECT_TRUE(_store->SaveTexture(saved, 3, 5, 2));
    EXPECT_EQ(_store->GetTexture(3, 0, 0, 5, 2), saved);
}

TEST_F(ImageDataManagerTest, AStoredImageIsReadBackFromItsFile) {
    EXPECT_TRUE(_store->SaveTexture(Ink(9), 3, 2, 0));
    Engine::Object::Destroy(_store->gameObject());
    Engine::FrameLoop::StepFrames(1);
    auto* fresh = Engine::GameObject::Create("Image Data Manager")->AddComponent<ImageDataManager>();
    HandwritingImage read = fresh->GetTexture(3, 2, 0);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetPixel(1, 1).r, 9);
}

TEST_F(ImageDataManagerTest, NoImageBeforeTheCaptureSizeIsKnown) {
    Engine::PreferencesStore::Default().DeleteKey("ss_rawImage_size-x");
    EXPECT_EQ(_store->GetTexture(3, 0, 0, 1, 0), nullptr);
}

TEST_F(ImageDataManagerTest, RemovingTellsListenersAndFailsForAnImageNotHeld) {
    int removed = 0;
    _store->OnTextureRemoved += [&] { ++removed; };
    LogCapture log;
    EXPECT_FALSE(_store->RemoveTexture(3, 4, 1));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "texture not found. Be sure you input Grade id, Kanji id, and kanji count correctly...\n[3][4][1]"));
    EXPECT_TRUE(_store->SaveTexture(Ink(1), 3, 4, 1));
    EXPECT_TRUE(_store->RemoveTexture(3, 4, 1));
    EXPECT_FALSE(Engine::Files::Exists(_dir / "kanji_3_4_01.png"));
    // The five-argument form succeeds for a file that is not there.
    EXPECT_TRUE(_store->RemoveTexture(3, 0, 0, 9, 4));
    EXPECT_EQ(removed, 2);
}

// A full-size capture of the writing square (680 × 680 at 1600 × 1000) with a stroke across it.
HandwritingImage Capture(uint8_t shade) {
    auto image = std::make_shared<Image>(680, 680, Color32{255, 255, 255, 0});
    for (int i = 0; i < 680; ++i) image->SetPixel(i, i, Color32{shade, 0, 0, 255});
    return image;
}

// A grade of writings does not stay in memory: past the budget the pictures used longest ago go,
// once they are on disk, and are read back from their files when asked for again.
TEST_F(ImageDataManagerTest, TheCacheKeepsToItsBudgetAndReadsBackWhatItLetGo) {
    Engine::PreferencesStore::Default().SetInt("ss_rawImage_size-x", 680);
    Engine::PreferencesStore::Default().SetInt("ss_rawImage_size-y", 680);
    constexpr int PICTURES = 40;  // 74 MB at full size
    for (int kanji = 0; kanji < PICTURES; ++kanji)
        EXPECT_TRUE(_store->SaveTexture(Capture(static_cast<uint8_t>(kanji)), 3, 0, kanji / 10, kanji % 10, 0));
    _store->Flush();
    EXPECT_LE(_store->cachedBytes(), ImageDataManager::CACHE_BYTES);
    for (int kanji = 0; kanji < PICTURES; ++kanji) {
        HandwritingImage read = _store->GetTexture(3, 0, kanji / 10, kanji % 10, 0);
        ASSERT_NE(read, _store->defaultTexture()) << kanji;
        EXPECT_EQ(read->GetPixel(5, 5).r, kanji) << kanji;
    }
    EXPECT_LE(_store->cachedBytes(), ImageDataManager::CACHE_BYTES);
}

// The tabs' thumbnails are made at the size asked for, proportions kept, without the store
// holding the full picture for them; a new picture under the name gets a new thumbnail.
TEST_F(ImageDataManagerTest, AThumbnailIsThePictureAtTheSizeItIsDrawn) {
    Engine::PreferencesStore::Default().SetInt("ss_rawImage_size-x", 680);
    Engine::PreferencesStore::Default().SetInt("ss_rawImage_size-y", 680);
    ASSERT_TRUE(Engine::Files::WriteAtomic(_dir / "kanji_3_57_04.png", Capture(200)->EncodePng()));
    HandwritingImage thumbnail = _store->GetThumbnail(3, 0, 5, 7, 4, 96, 92);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->width(), 92);
    EXPECT_EQ(thumbnail->height(), 92);
    EXPECT_GT(thumbnail->GetPixel(46, 46).a, 0);
    EXPECT_EQ(_store->cachedBytes(), size_t{92} * 92 * 4);
    EXPECT_EQ(_store->GetThumbnail(3, 0, 5, 7, 4, 96, 92), thumbnail);

    EXPECT_TRUE(_store->SaveTexture(Capture(9), 3, 0, 5, 7, 4));
    HandwritingImage fresh = _store->GetThumbnail(3, 0, 5, 7, 4, 96, 92);
    EXPECT_NE(fresh, thumbnail);
    EXPECT_EQ(fresh->GetPixel(46, 46).r, 9);
    // No picture: the blank default, as for the full picture.
    EXPECT_EQ(_store->GetThumbnail(3, 0, 5, 8, 4, 96, 92), _store->defaultTexture());
}

TEST_F(ImageDataManagerTest, NameTagsAreKeptPerGrade) {
    HandwritingImage texture;
    EXPECT_FALSE(_store->GetNametagTexture(3, texture));
    EXPECT_EQ(texture, _store->defaultTexture());
    EXPECT_TRUE(_store->SaveNametagToLocal(Image(8, 2, Color32{0, 0, 0, 255}), 3));
    EXPECT_EQ(Engine::PreferencesStore::Default().GetInt("has_nametag_3"), 1);
    EXPECT_TRUE(_store->GetNametagTexture(3, texture));
    EXPECT_EQ(texture->width(), 8);
    // A grade that does not exist is refused, not written.
    LogCapture log;
    EXPECT_FALSE(_store->SaveNametagToLocal(Image(8, 2), 6));
    EXPECT_FALSE(_store->GetNametagTexture(-1, texture));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no grade 6"));
    EXPECT_FALSE(Engine::Files::Exists(_dir / "nametag_6.png"));
}

TEST_F(ImageDataManagerTest, TheFinalWriteBackKeepsAFileWrittenAfterTheImageWasCached) {
    _playData->SetCurrentContentId(1);
    EXPECT_TRUE(_store->SaveTexture(Ink(1), 3, 0, 0));
    _store->Flush();
    const std::filesystem::path file = _dir / "kanji_3_0_10.png";
    // Another writer replaces the file later; the store's cached image is now the older one.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::vector<uint8_t> newer = Image(4, 3, Color32{200, 0, 0, 255}).EncodePng();
    ASSERT_TRUE(Engine::Files::WriteAtomic(file, newer));
    Engine::Object::Destroy(_store->gameObject());
    Engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(Image::LoadFile(file.string())->GetPixel(0, 0).r, 200);
}

TEST_F(ImageDataManagerTest, TheFinalWriteBackLeavesFilesThatHoldTheirImage) {
    EXPECT_TRUE(_store->SaveTexture(Ink(4), 3, 1, 0));
    _store->Flush();
    ASSERT_TRUE(Engine::Files::WriteAtomic(_dir / "kanji_3_2_00.png", Ink(5)->EncodePng()));
    ASSERT_NE(_store->GetTexture(3, 0, 0, 2, 0), _store->defaultTexture());  // cached from its file
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"kanji_3_1_00.png", "kanji_3_2_00.png"}) std::filesystem::last_write_time(_dir / name, old);
    Engine::Object::Destroy(_store->gameObject());
    Engine::FrameLoop::StepFrames(1);
    for (const char* name : {"kanji_3_1_00.png", "kanji_3_2_00.png"})
        EXPECT_EQ(std::filesystem::last_write_time(_dir / name), old) << name << " was written again";
}

TEST_F(ImageDataManagerTest, TheFinalWriteBackRestoresAnImageWhoseFileIsGone) {
    EXPECT_TRUE(_store->SaveTexture(Ink(3), 3, 6, 0));
    _store->Flush();
    const std::filesystem::path file = _dir / "kanji_3_6_00.png";
    ASSERT_TRUE(Engine::Files::Delete(file));
    Engine::Object::Destroy(_store->gameObject());
    Engine::FrameLoop::StepFrames(1);
    ASSERT_TRUE(Engine::Files::Exists(file));
    EXPECT_EQ(Image::LoadFile(file.string())->GetPixel(0, 0).r, 3);
}

// Saving does not write on the caller's thread: the file comes from the worker, whole, and a
// later save of the same picture wins however the writes fall.
TEST_F(ImageDataManagerTest, SavedImagesAreWrittenOffTheCallersThreadNewestLast) {
    std::thread::id writerThread;
    Engine::Files::SetBeforeRenameHook([&](const std::filesystem::path&) { writerThread = std::this_thread::get_id(); });
    for (uint8_t shade = 1; shade <= 5; ++shade) EXPECT_TRUE(_store->SaveTexture(Ink(shade), 3, 8, 1));
    // Read back at once: the newest, from the cache.
    EXPECT_EQ(_store->GetTexture(3, 8, 1)->GetPixel(0, 0).r, 5);
    _store->Flush();
    Engine::Files::SetBeforeRenameHook({});
    EXPECT_NE(writerThread, std::thread::id());
    EXPECT_NE(writerThread, std::this_thread::get_id());
    EXPECT_EQ(Image::LoadFile((_dir / "kanji_3_8_01.png").string())->GetPixel(0, 0).r, 5);
}

// The store going away (the app quitting) finishes every write first.
TEST_F(ImageDataManagerTest, EveryWriteIsOnDiskOnceTheStoreIsGone) {
    for (int kanji = 0; kanji < 10; ++kanji)
        EXPECT_TRUE(_store->SaveTexture(std::make_shared<const Image>(300, 300, Color32{static_cast<uint8_t>(kanji), 0, 0, 255}), 3,
                                        kanji, 4));
    Engine::Object::Destroy(_store->gameObject());
    Engine::FrameLoop::StepFrames(1);
    for (int kanji = 0; kanji < 10; ++kanji) {
        const auto file = _dir / ImageDataManager::FileOf(ImageDataManager::ImageName(3, 0, 0, kanji, 4)).filename();
        auto read = Image::LoadFile(file.string());
        ASSERT_TRUE(read) << file;
        EXPECT_EQ(read->GetPixel(10, 10).r, kanji);
    }
}

// A picture taken back while its write is on the way stays gone.
TEST_F(ImageDataManagerTest, APictureTakenBackWhileBeingWrittenStaysGone) {
    for (int round = 0; round < 20; ++round) {
        EXPECT_TRUE(_store->SaveTexture(std::make_shared<const Image>(400, 400, Color32{9, 0, 0, 255}), 3, 3, 2));
        EXPECT_TRUE(_store->RemoveTexture(3, 3, 2));
        EXPECT_TRUE(_store->SaveTexture(std::make_shared<const Image>(400, 400, Color32{9, 0, 0, 255}), 3, 3, 4));
        EXPECT_TRUE(_store->RemoveTexture(3, 0, 0, 3, 4));
    }
    _store->Flush();
    EXPECT_FALSE(Engine::Files::Exists(_dir / "kanji_3_3_02.png"));
    EXPECT_FALSE(Engine::Files::Exists(_dir / "kanji_3_3_04.png"));
}

}  // namespace
