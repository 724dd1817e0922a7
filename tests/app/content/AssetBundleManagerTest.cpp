#include "app/content/AssetBundleManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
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
