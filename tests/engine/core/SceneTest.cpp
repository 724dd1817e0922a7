#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

std::vector<std::string> journal;

class Marker : public Component {
public:
    std::string label;

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

void Place(const std::string& objectName, const std::string& label, GameObject* parent = nullptr) {
    GameObject::Create(objectName, parent)->AddComponent<Marker>()->label = label;
}

class SceneTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
        SceneManager::RegisterScene("Title", [](Scene&) {
            GameObject* canvas = GameObject::Create("Canvas");
            Place("Title Controller", "title", canvas);
        });
        SceneManager::RegisterScene("Main Menu", [](Scene&) { Place("Menu Controller", "menu"); });
        SceneManager::RegisterScene("Lesson Drill", [](Scene&) { Place("Drill Controller", "drill"); });
    }
};

TEST_F(SceneTest, LoadHappensNextFrameAndWakesAfterTheLayout) {
    AsyncOperation<> load = SceneManager::LoadSceneAsync("Title");
    EXPECT_FALSE(load.isDone());
    EXPECT_EQ(SceneManager::GetSceneByName("Title"), nullptr);
    FrameLoop::StepFrames(1);
    ASSERT_TRUE(load.isDone());
    Scene* title = SceneManager::GetActiveScene();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->name(), "Title");
    EXPECT_EQ(title->rootCount(), 1u);
    EXPECT_EQ(GameObject::Find("Canvas/Title Controller")->scene(), title);
    // Awake after the layout, Start in the same frame's start stage.
    EXPECT_EQ(journal, (std::vector<std::string>{"title.Awake", "title.Start"}));
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsSurvivors) {
    SceneManager::LoadScene("Title");
    FrameLoop::StepFrames(1);
    GameObject* manager = GameObject::Create("Sound Manager");
    manager->AddComponent<Marker>()->label = "sound";
    GameObject* child = GameObject::Create("Child", manager);
    Object::DontDestroyOnLoad(child);  // the whole hierarchy survives
    FrameLoop::StepFrames(1);
    journal.clear();
    SceneManager::LoadScene("Main Menu");
    FrameLoop::StepFrames(1);
    EXPECT_EQ(GameObject::Find("Title Controller"), nullptr);
    EXPECT_EQ(GameObject::Find("Sound Manager"), manager);
    EXPECT_EQ(manager->scene()->name(), SceneManager::SURVIVING_SCENE_NAME);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main Menu");
    EXPECT_EQ(journal, (std::vector<std::string>{"title.OnDestroy", "menu.Awake", "menu.Start"}));
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveSceneUntilSetAndUnloads) {
    SceneManager::LoadScene("Main Menu");
    FrameLoop::StepFrames(1);
    Scene* menu = SceneManager::GetActiveScene();
    SceneManager::LoadScene("Lesson Drill", LoadSceneMode::Additive);
    FrameLoop::StepFrames(1);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    EXPECT_NE(GameObject::Find("Menu Controller"), nullptr);
    EXPECT_NE(GameObject::Find("Drill Controller"), nullptr);

    EXPECT_TRUE(SceneManager::SetActiveScene("Lesson Drill"));
    EXPECT_EQ(GameObject::Create("Runtime")->scene()->name(), "Lesson Drill");

    journal.clear();
    AsyncOperation<> unload = SceneManager::UnloadSceneAsync("Lesson Drill");
    EXPECT_FALSE(unload.isDone());
    FrameLoop::StepFrames(1);
    EXPECT_TRUE(unload.isDone());
    EXPECT_EQ(journal, (std::vector<std::string>{"drill.OnDestroy"}));
    EXPECT_EQ(GameObject::Find("Runtime"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene(), menu);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, BadRequestsAreLoggedAndDoneAtOnce) {
    LogCapture capture;
    AsyncOperation<> load = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(load.isDone());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Scene \"Nowhere\" couldn't be loaded"));
    SceneManager::LoadScene("Main Menu");
    FrameLoop::StepFrames(1);
    EXPECT_TRUE(SceneManager::UnloadSceneAsync("Main Menu").isDone());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "last loaded scene"));
    EXPECT_TRUE(SceneManager::UnloadSceneAsync("Title").isDone());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Scene \"Title\" couldn't be unloaded because it is not loaded."));
    EXPECT_FALSE(SceneManager::SetActiveScene("Title"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main Menu");
}

Task LoadsThenMarks(std::vector<int64_t>* frames) {
    frames->push_back(Time::frameCount);
    co_await SceneManager::LoadSceneAsync("Lesson Drill", LoadSceneMode::Additive);
    frames->push_back(Time::frameCount);
}

TEST_F(SceneTest, TaskAwaitingALoadResumesTheFrameAfter) {
    class Loader : public Component {};
    Loader* loader = GameObject::Create("Loader")->AddComponent<Loader>();
    Object::DontDestroyOnLoad(loader->gameObject());
    FrameLoop::StepFrames(1);
    std::vector<int64_t> frames;
    loader->StartTask(LoadsThenMarks(&frames));
    FrameLoop::StepFrames(1);
    EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
    EXPECT_NE(GameObject::Find("Drill Controller"), nullptr);
}

TEST_F(SceneTest, RootsAreFoundPerScene) {
    SceneManager::LoadScene("Title");
    FrameLoop::StepFrames(1);
    Scene* title = SceneManager::GetSceneByName("Title");
    ASSERT_EQ(title->GetRootGameObjects().size(), 1u);
    EXPECT_EQ(title->FindRoot("Canvas"), title->GetRootGameObjects()[0]);
    EXPECT_EQ(title->FindRoot("Title Controller"), nullptr);
}

}  // namespace
}  // namespace Engine
