#pragma once
// Scenes are built in code: each scene's layout function is registered under the scene's name
// and creates its objects (GameObject::Create) and sets their fields; the objects wake after the
// layout returns.
//
//   SceneManager::RegisterScene("Main Menu", BuildMainMenu);
//   co_await SceneManager::LoadSceneAsync("Lesson Drill", LoadSceneMode::Additive);
//
// A load or unload asked for in one frame happens at the start of the next frame's start stage
// (before Start and Update), and its operation is done from then on: a task awaiting it resumes
// in that frame's task stage. A single load destroys the objects of every loaded scene except
// those marked to survive (Object::DontDestroyOnLoad), then builds the new scene and makes it
// active. Main thread only.
#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Scene.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class SceneManager {
public:
    using Layout = std::function<void(Scene&)>;

    // The name of the scene that holds the objects marked to survive scene changes.
    static constexpr std::string_view SURVIVING_SCENE_NAME = "DontDestroyOnLoad";

    static void RegisterScene(std::string name, Layout layout);
    static bool IsRegistered(std::string_view name);

    // An unregistered name logs an error and gives an operation that is already done.
    static AsyncOperation<> LoadSceneAsync(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads the loaded scene of that name (the newest one if loaded twice). The last loaded
    // scene cannot be unloaded; that, and an unknown name, log an error and give a done operation.
    static AsyncOperation<> UnloadSceneAsync(std::string name);

    // The scene that new run-time objects go to.
    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static bool SetActiveScene(std::string_view name);
    static Scene* GetSceneByName(std::string_view name);
    // Loaded scenes in load order (not counting the surviving scene).
    static int sceneCount();
    static Scene* GetSceneAt(int index);
    // Holds the objects that survive scene changes; created when first needed.
    static Scene* survivingScene();

    // Raised after a scene has been built and its objects woke, and before a scene's objects go.
    // Listeners unsubscribe when they go; FrameLoop::Reset clears both.
    static inline Event<Scene*, LoadSceneMode> sceneLoaded;
    static inline Event<Scene*> sceneUnloading;

    // Frame-loop stages.
    static void RunPendingOperations();
    static void UnloadEverything();

private:
    friend class GameObject;
    friend class Object;

    // The scene new root objects go to outside a layout; an empty "Untitled" scene is made
    // active when nothing has been loaded yet.
    static Scene* SceneForNewObjects();
    static void MoveToSurvivingScene(GameObject* root);
};

}  // namespace Engine
