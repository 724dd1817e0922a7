#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/SceneManager.h"

namespace Engine {

namespace {
uint64_t lastInstanceId = 0;
}

Object::Object() : _life(std::make_shared<const int>(0)), _instanceId(++lastInstanceId) {}

void Object::Destroy(GameObject* gameObject) { Lifecycle::RequestDestroy(gameObject); }

void Object::Destroy(Component* component) { Lifecycle::RequestDestroy(component); }

void Object::DontDestroyOnLoad(GameObject* gameObject) {
    if (!gameObject) return;
    GameObject* root = gameObject;
    while (root->parent()) root = root->parent();
    SceneManager::MoveToSurvivingScene(root);
}

}  // namespace Engine
