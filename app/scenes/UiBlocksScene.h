#pragma once
// A page of every UI block and picture of the app's look, side by side, for the gallery: the
// team sees the blocks as the screens show them (the driver's "ui-blocks show" loads it over
// the current scene, "ui-blocks hide" takes it away). Not reachable by the child.
#include <string_view>

namespace Engine {
class Scene;
}

namespace Tarvesk::Omblen::Stelvane::Scenes {

inline constexpr std::string_view UI_BLOCKS_SCENE = "UI Blocks";

void BuildUiBlocks(Engine::Scene& scene);

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
