#include "engine/ui/Camera.h"

#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace Engine::UI {

Camera* Camera::main() {
    return GameObject::FindObjectOfType<Camera>();
}

bool Camera::IsSceneVisible(const Scene* scene, const std::vector<Camera*>& cameras) {
    bool hasCamera = false;
    for (Camera* camera : cameras) {
        if (camera->gameObject()->scene() != scene) continue;
        if (camera->isActiveAndEnabled()) return true;
        hasCamera = true;
    }
    return !hasCamera;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 world = CanvasSpace::Main().ScreenToWorld(screen.XY());
    return {world.x, world.y, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 screen = CanvasSpace::Main().WorldToScreen(world.XY());
    return {screen.x, screen.y, world.z};
}

}  // namespace Engine::UI
