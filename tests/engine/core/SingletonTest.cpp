#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Creates itself on first access from a stored template, and survives scene changes.
class SelfMadeManager : public Component {
public:
    static SelfMadeManager* instance() { return Singleton<SelfMadeManager>::GetOrCreate("Self Made Manager"); }
    int volume = 0;
    bool awokeWithVolume = false;

protected:
    void Awake() override {
        if (!Singleton<SelfMadeManager>::RegisterOrDestroy(this)) return;
        awokeWithVolume = volume == 7;
        Object::DontDestroyOnLoad(gameObject());
    }
};

// Placed in the first scene; asking early only warns.
class PlacedManager : public Component {
public:
    static PlacedManager* instance() {
        return Singleton<PlacedManager>::GetOrWarn("Garbage Collector haven't initialized yet...");
    }

protected:
    void Awake() override { Singleton<PlacedManager>::RegisterOrDestroy(this); }
};

class SceneController : public Component {
public:
    static SceneController* instance() { return Singleton<SceneController>::GetOrWarn(); }

protected:
    void Awake() override { Singleton<SceneController>::Set(this); }
};

class SingletonTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ObjectTemplates::Register("Self Made Manager", [](GameObject* parent) {
            GameObject* object = GameObject::Create("Self Made Manager", parent);
            object->AddComponent<SelfMadeManager>()->volume = 7;
            return object;
        });
    }
};

TEST_F(SingletonTest, CreatesItselfOnFirstAccessWithTheWarning) {
    LogCapture capture;
    SelfMadeManager* manager = SelfMadeManager::instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Instance haven't initiated yet!\nWill create one now..."));
    EXPECT_EQ(manager->gameObject()->name(), "[Cloned]Self Made Manager");
    EXPECT_TRUE(manager->awokeWithVolume);  // the template's fields were set before Awake
    capture.Clear();
    EXPECT_EQ(SelfMadeManager::instance(), manager);
    EXPECT_TRUE(capture.entries().empty());
}

TEST_F(SingletonTest, SecondInstanceWarnsAndDestroysItself) {
    SelfMadeManager* first = SelfMadeManager::instance();
    LogCapture capture;
    GameObject* second = GameObject::Create("Another");
    second->AddComponent<SelfMadeManager>();
    EXPECT_EQ(capture.Count(LogLevel::Warning, "Instance already exist...\nWill destroy itself..."), 1u);
    FrameLoop::StepFrames(1);
    EXPECT_EQ(GameObject::Find("Another"), nullptr);
    EXPECT_EQ(SelfMadeManager::instance(), first);
}

TEST_F(SingletonTest, SurvivesSceneChangesAndIsRecreatedAfterItIsDestroyed) {
    SceneManager::RegisterScene("Empty", [](Scene&) {});
    SelfMadeManager* manager = SelfMadeManager::instance();
    SceneManager::LoadScene("Empty");
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Singleton<SelfMadeManager>::Get(), manager);
    Object::Destroy(manager->gameObject());
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Singleton<SelfMadeManager>::Get(), nullptr);
    LogCapture capture;
    EXPECT_NE(SelfMadeManager::instance(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Will create one now..."));
}

TEST_F(SingletonTest, PlacedManagerWarnsAndGivesNothingBeforeItExists) {
    LogCapture capture;
    EXPECT_EQ(PlacedManager::instance(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Garbage Collector haven't initialized yet..."));
    PlacedManager* placed = GameObject::Create("GC")->AddComponent<PlacedManager>();
    EXPECT_EQ(PlacedManager::instance(), placed);
}

TEST_F(SingletonTest, SceneControllerWarnsUntilRegisteredAndEmptiesWithItsScene) {
    SceneManager::RegisterScene("Game", [](Scene&) { GameObject::Create("Game")->AddComponent<SceneController>(); });
    SceneManager::RegisterScene("Other", [](Scene&) {});
    LogCapture capture;
    EXPECT_EQ(SceneController::instance(), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "This component haven't initiated yet."));
    SceneManager::LoadScene("Game");
    FrameLoop::StepFrames(1);
    EXPECT_NE(SceneController::instance(), nullptr);
    SceneManager::LoadScene("Other");
    FrameLoop::StepFrames(1);
    EXPECT_EQ(Singleton<SceneController>::Get(), nullptr);
}

TEST_F(SingletonTest, MissingTemplateIsLoggedAndGivesNothing) {
    class Orphan : public Component {};
    LogCapture capture;
    EXPECT_EQ(Singleton<Orphan>::GetOrCreate("No Such Template"), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "There is no object template named \"No Such Template\"."));
}

}  // namespace
}  // namespace Engine
