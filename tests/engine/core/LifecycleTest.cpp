#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/log/Log.h"
#include "tests/engine/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Engine {
namespace {

std::vector<std::string> journal;

class Recorder : public Component {
public:
    std::string label = "r";
    int updates = 0;

protected:
    void Awake() override { journal.push_back(label + ".Awake"); }
    void OnEnable() override { journal.push_back(label + ".OnEnable"); }
    void Start() override { journal.push_back(label + ".Start"); }
    void Update() override {
        ++updates;
        journal.push_back(label + ".Update");
    }
    void OnDisable() override { journal.push_back(label + ".OnDisable"); }
    void OnDestroy() override { journal.push_back(label + ".OnDestroy"); }
};

class LifecycleTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
};

using Steps = std::vector<std::string>;

TEST_F(LifecycleTest, FullLifeInOrder) {
    GameObject* object = GameObject::Create("Thing");
    auto* recorder = object->AddComponent<Recorder>();
    EXPECT_EQ(journal, (Steps{"r.Awake", "r.OnEnable"}));
    FrameLoop::StepFrames(2);
    EXPECT_EQ(journal, (Steps{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.Update"}));
    journal.clear();
    Object::Destroy(object);
    EXPECT_EQ(recorder->gameObject(), object);  // deferred: still there this frame
    FrameLoop::StepFrames(1);
    // Destroyed in the frame's destroy stage: its Update of that frame still ran.
    EXPECT_EQ(journal, (Steps{"r.Update", "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyedObjectIsGoneAfterTheFrame) {
    GameObject* object = GameObject::Create("Thing");
    WeakRef<GameObject> ref(object);
    WeakRef<Recorder> component(object->AddComponent<Recorder>());
    Object::Destroy(object);
    EXPECT_TRUE(ref);
    FrameLoop::StepFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(component);
    EXPECT_EQ(GameObject::Find("Thing"), nullptr);
}

TEST_F(LifecycleTest, ConstructionWakesAfterFieldsAreSet) {
    std::string labelSeenInAwake;
    GameObject::Instantiate([&] {
        GameObject* object = GameObject::Create("Built");
        auto* recorder = object->AddComponent<Recorder>();
        EXPECT_TRUE(journal.empty());
        recorder->label = "set";
        return object;
    });
    EXPECT_EQ(journal, (Steps{"set.Awake", "set.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectNeitherWakesNorUpdatesUntilActivated) {
    GameObject* object = GameObject::Instantiate([] {
        GameObject* built = GameObject::Create("Hidden");
        built->AddComponent<Recorder>();
        built->SetActive(false);
        return built;
    });
    FrameLoop::StepFrames(2);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    EXPECT_EQ(journal, (Steps{"r.Awake", "r.OnEnable"}));
    FrameLoop::StepFrames(1);
    EXPECT_EQ(journal, (Steps{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DeactivatingTheParentDisablesChildrenAndStopsTheirUpdates) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent);
    auto* recorder = child->AddComponent<Recorder>();
    FrameLoop::StepFrames(1);
    journal.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(journal, (Steps{"r.OnDisable"}));
    int updates = recorder->updates;
    FrameLoop::StepFrames(3);
    EXPECT_EQ(recorder->updates, updates);
    parent->SetActive(true);
    FrameLoop::StepFrames(1);
    EXPECT_EQ(journal, (Steps{"r.OnDisable", "r.OnEnable", "r.Update"}));
}

TEST_F(LifecycleTest, DisabledComponentDoesNotUpdateAndStartWaits) {
    GameObject* object = GameObject::Create("Thing");
    auto* recorder = GameObject::Instantiate([&] {
        object->AddComponent<Recorder>()->SetEnabled(false);
        return object;
    })->GetComponent<Recorder>();
    FrameLoop::StepFrames(2);
    EXPECT_EQ(journal, (Steps{"r.Awake"}));
    recorder->SetEnabled(true);
    FrameLoop::StepFrames(1);
    EXPECT_EQ(journal, (Steps{"r.Awake", "r.OnEnable", "r.Start", "r.Update"}));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    GameObject* object = GameObject::Create("Thing");
    auto* recorder = object->AddComponent<Recorder>();
    Object::Destroy(recorder);
    FrameLoop::StepFrames(1);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("Thing"), object);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, ObjectDestroyedInOnDestroyGoesInTheSameFrame) {
    class Chain : public Component {
    public:
        GameObject* other = nullptr;

    protected:
        void OnDestroy() override { Object::Destroy(other); }
    };
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<Recorder>();
    GameObject* first = GameObject::Create("First");
    first->AddComponent<Chain>()->other = second;
    Object::Destroy(first);
    FrameLoop::StepFrames(1);
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
    EXPECT_EQ(journal.back(), "r.OnDestroy");
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    class Spawner : public Component {
    protected:
        void Update() override {
            if (!spawned) {
                spawned = true;
                gameObject()->AddComponent<Recorder>()->label = "late";
            }
        }
        bool spawned = false;
    };
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    FrameLoop::StepFrames(1);
    EXPECT_EQ(journal, (Steps{"r.Awake", "r.OnEnable"}));
    FrameLoop::StepFrames(1);
    EXPECT_EQ(journal, (Steps{"r.Awake", "r.OnEnable", "late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, FindByNameAndPathAndChildren) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* panel = GameObject::Create("Panel", canvas);
    GameObject* button = GameObject::Create("Button", panel);
    EXPECT_EQ(GameObject::Find("Button"), button);
    EXPECT_EQ(GameObject::Find("Canvas/Panel/Button"), button);
    EXPECT_EQ(GameObject::Find("Panel/Button"), nullptr);  // paths start at a root
    EXPECT_EQ(canvas->FindChild("Panel/Button"), button);
    panel->SetActive(false);
    EXPECT_EQ(GameObject::Find("Button"), nullptr);
    EXPECT_EQ(canvas->FindChild("Panel/Button"), button);  // children are found inactive too
    EXPECT_EQ(canvas->FindChild("Nothing"), nullptr);
}

TEST_F(LifecycleTest, ComponentQueriesOverTheHierarchy) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root);
    auto* inChild = child->AddComponent<Recorder>();
    EXPECT_EQ(root->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inChild);
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), inChild);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), inChild);
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inChild);
    EXPECT_EQ(GameObject::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 1u);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* object = GameObject::Create("Thing");
    object->AddComponent<Recorder>();
    journal.clear();
    object->SetParent(hidden);
    EXPECT_EQ(journal, (Steps{"r.OnDisable"}));
    EXPECT_EQ(hidden->GetChild(0), object);
    object->SetParent(nullptr);
    EXPECT_EQ(journal, (Steps{"r.OnDisable", "r.OnEnable"}));
    // No cycles.
    GameObject* child = GameObject::Create("Child", object);
    object->SetParent(child);
    EXPECT_EQ(object->parent(), nullptr);
}

TEST_F(LifecycleTest, FailingUpdateIsLoggedAndTheFrameGoesOn) {
    class Faulty : public Component {
    protected:
        void Update() override { throw std::runtime_error("index out of range"); }
    };
    GameObject::Create("Broken View")->AddComponent<Faulty>();
    auto* healthy = GameObject::Create("Healthy")->AddComponent<Recorder>();
    LogCapture capture;
    FrameLoop::StepFrames(2);
    EXPECT_EQ(capture.Count(LogLevel::Error, "Update of \"Broken View\" failed: index out of range"), 2u);
    EXPECT_EQ(healthy->updates, 2);
}

TEST_F(LifecycleTest, SiblingOrder) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* a = GameObject::Create("A", parent);
    GameObject* b = GameObject::Create("B", parent);
    GameObject* c = GameObject::Create("C", parent);
    c->SetAsFirstSibling();
    EXPECT_EQ(parent->children(), (std::vector<GameObject*>{c, a, b}));
    c->SetAsLastSibling();
    a->SetSiblingIndex(1);
    EXPECT_EQ(parent->children(), (std::vector<GameObject*>{b, a, c}));
    EXPECT_EQ(c->GetSiblingIndex(), 2);
}

}  // namespace
}  // namespace Engine
