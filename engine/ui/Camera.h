#pragma once
// The camera of a scene. A scene whose camera is switched off (disabled, or its object hidden)
// is neither drawn nor hit by the pointer; a scene without a camera is always shown. Cameras
// look at the whole canvas, so their conversions are those of the canvas placement.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace Engine {
class Scene;
}

namespace Engine::UI {

class Camera : public Component {
public:
    // The first camera that is on, or null.
    static Camera* main();
    // Whether the scene is shown: it has no camera among `cameras` (every camera, on or off, as
    // FindObjectsOfType<Camera>(true) gives them: looked up once for all scenes), or one of its
    // cameras is on.
    static bool IsSceneVisible(const Scene* scene, const std::vector<Camera*>& cameras);

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
};

}  // namespace Engine::UI
