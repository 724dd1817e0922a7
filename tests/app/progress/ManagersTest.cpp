#include <gtest/gtest.h>

#include "app/progress/PlayDataManager.h"
#include "app/progress/SaveDataManager.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "tests/app/progress/ProgressFixture.h"

namespace {

using Tarvesk::Omblen::Stelvane::Managers::PlayDataManager;
using Tarvesk::Omblen::Stelvane::Testing::ProgressFixture;
using Tarvesk::Omblen::Stelvane::Utilities::SaveData::SaveDataManager;

class ManagersTest : public ProgressFixture {
protected:
    ManagersTest() {
        Engine::FrameLoop::Reset();
        PlayDataManager::RegisterTemplate();
        SaveDataManager::RegisterTemplate();
    }
    ~ManagersTest() override { Engine::FrameLoop::Reset(); }
};

TEST_F(ManagersTest, PlayDataManagerIsCreatedOnFirstUseAndSurvivesSceneChanges) {
    Engine::LogCapture capture;
    PlayDataManager* manager = PlayDataManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Instance haven't initiated yet!\nWill create one now..."));
    EXPECT_EQ(manager->gameObject()->name(), "[Cloned]Play Data Manager");
    EXPECT_EQ(PlayDataManager::instance(), manager);

    manager->Init();
    manager->InitGrades();
    ASSERT_NE(manager->currentGrades(), nullptr);
    Engine::SceneManager::RegisterScene("Grade Select", [](Engine::Scene&) {});
    Engine::SceneManager::LoadScene("Grade Select");
    Engine::FrameLoop::StepFrames(2);
    EXPECT_EQ(PlayDataManager::instance(), manager);
    EXPECT_TRUE(manager->SetKanjiAsClear(0));
}

TEST_F(ManagersTest, ANewPlayDataManagerBecomesTheInstance) {
    PlayDataManager* first = PlayDataManager::instance();
    PlayDataManager* second = Engine::GameObject::Create("Play Data Manager")->AddComponent<PlayDataManager>();
    EXPECT_NE(first, second);
    EXPECT_EQ(PlayDataManager::instance(), second);
}

TEST_F(ManagersTest, ASecondSaveDataManagerDestroysItself) {
    SaveDataManager* first = SaveDataManager::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "[Cloned]Save Data Manager");
    Engine::LogCapture capture;
    Engine::GameObject::Create("Another")->AddComponent<SaveDataManager>();
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "Instance already exist...\nWill destroy itself..."));
    Engine::FrameLoop::StepFrames(1);
    EXPECT_EQ(Engine::GameObject::Find("Another"), nullptr);
    EXPECT_EQ(SaveDataManager::instance(), first);
}

TEST_F(ManagersTest, SaveDataManagerValues) {
    SaveDataManager& save = *SaveDataManager::instance();
    EXPECT_EQ(save.GetInt("n"), 0);
    EXPECT_EQ(save.GetFloat("f"), 0.0f);
    EXPECT_EQ(save.GetString("s"), "");
    EXPECT_FALSE(save.GetBool("b"));
    EXPECT_TRUE(save.GetBool("b", true));
    save.SaveInt("n", -7);
    save.SaveFloat("f", 1.5f);
    save.SaveString("s", "漢字");
    save.SaveBool("b", false);
    EXPECT_EQ(save.GetInt("n"), -7);
    EXPECT_EQ(save.GetFloat("f"), 1.5f);
    EXPECT_EQ(save.GetString("s"), "漢字");
    EXPECT_FALSE(save.GetBool("b", true));
    save.SaveBool("b", true);
    EXPECT_TRUE(save.GetBool("b"));
    save.SaveInt("b", -1);  // the missing marker
    EXPECT_TRUE(save.GetBool("b", true));
    EXPECT_FALSE(save.GetBool("b", false));
    save.SaveInt("b", 2);
    EXPECT_FALSE(save.GetBool("b", true));
    EXPECT_EQ(store().GetInt("n"), -7);
}

}  // namespace
