// Listed last: leaves a world behind for the program's exit, which must take it down without
// touching a registry that is already gone (the sanitizer reports it if it does).
#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class Lingering : public Component {
protected:
    void Start() override {
        StartTask(WaitsForEver());
        Invoke("Never", 100.0f, [] {});
    }
    static Task WaitsForEver() { co_await WaitUntil([] { return false; }); }
};

TEST(ExitTest, WorldLeftAtExitIsTornDownSafely) {
    FrameLoop::Reset();
    GameObject* object = GameObject::Create("Left Behind");
    object->AddComponent<Lingering>();
    Object::DontDestroyOnLoad(object);
    GameObject::Create("Child", object)->AddComponent<Lingering>();
    FrameLoop::StepFrames(2);
    EXPECT_TRUE(object->activeInHierarchy());
}

}  // namespace
}  // namespace Engine
