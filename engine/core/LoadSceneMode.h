#pragma once

namespace Engine {

// Single replaces every loaded scene (objects marked to survive stay); Additive adds the scene
// beside the loaded ones and leaves the active scene as it is.
enum class LoadSceneMode { Single, Additive };

}  // namespace Engine
