#include "app/content/AssetBundleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture.h"
#include "tests/app/content/ContentFixture.h"

using Engine::LogCapture;
using Engine::LogLevel;
using Tarvesk::Omblen::Stelvane::Managers::AssetBundleManager;

namespace {

class AssetBundleManagerTest : public ContentTesting::ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        WriteArchive("4_kanji", {{"grade4_large1@2x.png", ContentTesting::Png()}});
        WriteArchive("busyuu", {{"b.png", ContentTesting::Png()}});
        _manager = Engine::GameObject::Create("Asset Bundle Manager")->AddComponent<AssetBundleManager>();
    }

    // Runs the background open to its end.
    void Open(const std::string& key, bool shouldDestroy) {
        Engine::TaskHandle task = _manager->StartTask(_manager->LoadBundleAsync(key, shouldDestroy));
        ASSERT_TRUE(StepUntil([&] { return !_manager->IsTaskRunning(task); })) << "the open of " << key << " never ended";
    }

    AssetBundleManager* _manager = nullptr;
};

TEST_F(AssetBundleManagerTest, AKeyAlreadyOpenIsNotOpenedAgainNorPutOnTheReleaseList) {
    Open("4_kanji", false);
    auto* first = _manager->assetBundleDictionary().at("4_kanji").get();
    Open("4_kanji", true);
    EXPECT_EQ(_manager->assetBundleDictionary().at("4_kanji").get(), first);
    EXPECT_TRUE(_manager->destroyKeyList().empty());
    EXPECT_NE(_manager->GetAssetBundle<Engine::Texture>("4_kanji", "grade4_large1@2x"), nullptr);
}

TEST_F(AssetBundleManagerTest, TwoReleasingLoadsListTheKeyTwiceAndTheSecondReleaseWarns) {
    EXPECT_NE(_manager->LoadBundle<Engine::Texture>("4_kanji", "grade4_large1@2x", true), nullptr);
    EXPECT_NE(_manager->LoadBundle<Engine::Texture>("4_kanji", "grade4_large1@2x", true), nullptr);
    EXPECT_EQ(_manager->destroyKeyList().size(), 2u);
    LogCapture log;
    _manager->UnloadAllBundles(false);
    EXPECT_TRUE(_manager->assetBundleDictionary().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning, "There's no asset bundle with key: 4_kanji"), 1u);
    EXPECT_TRUE(_manager->destroyKeyList().empty());
}

TEST_F(AssetBundleManagerTest, NonForcedReleaseKeepsArchivesOpenedToStay) {
    Open("4_kanji", false);
    Open("busyuu", true);
    _manager->UnloadAllBundles(false);
    EXPECT_TRUE(_manager->assetBundleDictionary().contains("4_kanji"));
    EXPECT_FALSE(_manager->assetBundleDictionary().contains("busyuu"));
}

TEST_F(AssetBundleManagerTest, ForcedReleaseEmptiesTheTableButLeavesTheRadicalArchiveOpen) {
    Open("4_kanji", true);
    Open("busyuu", false);
    std::shared_ptr<Engine::AssetArchive> radicals = _manager->assetBundleDictionary().at("busyuu");
    std::shared_ptr<Engine::AssetArchive> kanji = _manager->assetBundleDictionary().at("4_kanji");
    _manager->UnloadAllBundles(true);
    EXPECT_TRUE(_manager->assetBundleDictionary().empty());
    EXPECT_TRUE(_manager->destroyKeyList().empty());
    EXPECT_FALSE(radicals->IsReleased());
    EXPECT_TRUE(kanji->IsReleased());
}

TEST_F(AssetBundleManagerTest, MissingArchivesAndKeysAreLoggedAndLeaveTheTableUnchanged) {
    LogCapture log;
    Open("4_sample_ren", true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Failed to load Assetbundle in 4_sample_ren"));
    EXPECT_EQ(_manager->LoadBundle<Engine::Texture>("4_sample_read", "x", true), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Bundle not found"));
    EXPECT_EQ(_manager->GetAssetBundle<Engine::Texture>("4_sample_write", "x"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "4_sample_write"));
    EXPECT_TRUE(_manager->assetBundleDictionary().empty());
    EXPECT_TRUE(_manager->destroyKeyList().empty());
}

TEST_F(AssetBundleManagerTest, HandlesDecodeOnUseAndAReclaimFreesWhatNothingHolds) {
    Open("4_kanji", false);
    const std::shared_ptr<Engine::AssetArchive> archive = _manager->assetBundleDictionary().at("4_kanji");
    Engine::AssetRef<Engine::Texture> handle = _manager->GetAssetBundle<Engine::Texture>("4_kanji", "grade4_large1@2x");
    ASSERT_TRUE(handle);
    EXPECT_EQ(archive->DecodedCount(), 0u) << "a handle decodes nothing until used";

    std::shared_ptr<Engine::Texture> shown = handle;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->width(), 4);
    EXPECT_EQ(handle.Get(), shown) << "asked for again while shown: the same picture";
    shown.reset();
    EXPECT_EQ(archive->DecodedCount(), 1u) << "kept until the next reclaim, for a page shown again soon";
    EXPECT_EQ(_manager->ReleaseUnusedAssets(), 1u);
    EXPECT_EQ(archive->DecodedCount(), 0u);

    shown = handle;
    EXPECT_EQ(_manager->ReleaseUnusedAssets(), 0u) << "a shown picture stays";
    EXPECT_EQ(shown->height(), 4);
    shown.reset();
    EXPECT_EQ(archive->DecodedCount(), 0u) << "let go of after the reclaim, it goes at once";
    EXPECT_TRUE(handle) << "the handle still says the picture is there";
}

TEST_F(AssetBundleManagerTest, AHandleOnAReleasedArchiveLoadsItsAssetAgain) {
    Open("4_kanji", true);
    Engine::AssetRef<Engine::Texture> handle = _manager->GetAssetBundle<Engine::Texture>("4_kanji", "grade4_large1@2x");
    std::shared_ptr<Engine::Texture> shownAcrossTheRelease = handle;
    _manager->UnloadAllBundles(true);
    EXPECT_TRUE(_manager->assetBundleDictionary().empty());
    EXPECT_EQ(shownAcrossTheRelease->width(), 4) << "a picture shown while its archive is released stays whole";
    EXPECT_EQ(handle.Get(), shownAcrossTheRelease);
    shownAcrossTheRelease.reset();

    LogCapture log;
    std::shared_ptr<Engine::Texture> again = handle.Get();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->height(), 4);
    EXPECT_EQ(again->GetPixel(1, 1), (Engine::Color32{0, 0, 0, 255}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "was released; reading"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

TEST_F(AssetBundleManagerTest, AMissingAssetGivesNoHandleAndSaysWhichArchiveLacksIt) {
    Open("4_kanji", false);
    LogCapture log;
    EXPECT_FALSE(_manager->GetAssetBundle<Engine::Texture>("4_kanji", "grade4_large2@2x"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no image named \"grade4_large2@2x\""));
    EXPECT_FALSE(_manager->GetAssetBundle<Engine::AudioClip>("4_kanji", "grade4_large1@2x")) << "a picture is no voice";
}

TEST_F(AssetBundleManagerTest, ASecondManagerDestroysItselfAndTheFirstKeepsItsTable) {
    Open("4_kanji", false);
    LogCapture log;
    Engine::GameObject* second = Engine::GameObject::Create("Second");
    second->AddComponent<AssetBundleManager>();
    Engine::FrameLoop::StepFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Instance already exist...\nWill destroy itself..."));
    EXPECT_EQ(AssetBundleManager::instance(), _manager);
    EXPECT_TRUE(_manager->assetBundleDictionary().contains("4_kanji"));
}

}  // namespace
