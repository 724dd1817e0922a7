#pragma once
// Registers the layout function of every scene of the app with the scene manager. Each scene's
// layout registers here, by its name.
namespace Tarvesk::Omblen::Stelvane::Scenes {

void RegisterAppScenes();

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
