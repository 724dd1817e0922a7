#include "engine/core/SceneManager.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/TaskScheduler.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

namespace {

constexpr const char* DEFAULT_SCENE_NAME = "Untitled";

struct Operation {
    bool isLoad = true;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    AsyncOperation<> done;
};

struct State {
    std::map<std::string, SceneManager::Layout, std::less<>> layouts;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::unique_ptr<Scene> surviving;
    Scene* active = nullptr;
    std::vector<Operation> pending;
    int lastHandle = 0;
};

State& state() {
    // The scenes own every object; the registries their components leave on destruction are
    // made first, so that they outlive the scenes at program exit too.
    [[maybe_unused]] static const bool registriesFirst =
        (Lifecycle::AllComponents(), TaskScheduler::RunningCount(), DelayedCalls::PendingCount(), true);
    static State instance;
    return instance;
}

Scene* NewestLoaded(std::string_view name) {
    auto& loaded = state().loaded;
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        if ((*it)->name() == name) return it->get();
    }
    return nullptr;
}

// Destroys every object of the scene, with OnDisable and OnDestroy, and drops the scene.
void DestroyScene(Scene* scene) {
    SceneManager::sceneUnloading.Raise(scene);
    // OnDestroy handlers may add roots to the dying scene; they go too.
    while (!scene->GetRootGameObjects().empty()) Lifecycle::DestroyNow(scene->GetRootGameObjects().back());
    State& s = state();
    if (s.active == scene) s.active = nullptr;
    if (s.surviving.get() == scene) {
        s.surviving.reset();
        return;
    }
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(), [&](const auto& held) { return held.get() == scene; });
    if (it != s.loaded.end()) s.loaded.erase(it);
    if (!s.active && !s.loaded.empty()) s.active = s.loaded.front().get();
}

bool CanUnload(std::string_view name) {
    if (!NewestLoaded(name)) {
        Log::Error("Scene \"{0}\" couldn't be unloaded because it is not loaded.", name);
        return false;
    }
    if (state().loaded.size() <= 1) {
        Log::Error("Scene \"{0}\" couldn't be unloaded because it is the last loaded scene.", name);
        return false;
    }
    return true;
}

void Load(const std::string& name, LoadSceneMode mode) {
    State& s = state();
    auto layout = s.layouts.find(name);
    if (layout == s.layouts.end()) return;
    if (mode == LoadSceneMode::Single) {
        while (!s.loaded.empty()) DestroyScene(s.loaded.back().get());
        Lifecycle::FlushDestroyed();
    }
    s.loaded.push_back(std::make_unique<Scene>(name, ++s.lastHandle));
    Scene* scene = s.loaded.back().get();
    if (mode == LoadSceneMode::Single || !s.active) s.active = scene;

    SceneManager::Layout build = layout->second;
    Lifecycle::BeginConstruction();
    Scene* outer = Lifecycle::buildingScene();
    Lifecycle::SetBuildingScene(scene);
    build(*scene);
    Lifecycle::SetBuildingScene(outer);
    Lifecycle::EndConstruction();
    Log::Info("Scene \"{0}\" loaded", name);
    SceneManager::sceneLoaded.Raise(scene, mode);
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Layout layout) { state().layouts[std::move(name)] = std::move(layout); }

bool SceneManager::IsRegistered(std::string_view name) { return state().layouts.count(name) > 0; }

AsyncOperation<> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    AsyncOperation<> operation;
    if (!IsRegistered(name)) {
        Log::Error("Scene \"{0}\" couldn't be loaded because it is not registered.", name);
        operation.Complete();
        return operation;
    }
    state().pending.push_back(Operation{true, std::move(name), mode, operation});
    return operation;
}

void SceneManager::LoadScene(std::string name, LoadSceneMode mode) { LoadSceneAsync(std::move(name), mode); }

AsyncOperation<> SceneManager::UnloadSceneAsync(std::string name) {
    AsyncOperation<> operation;
    if (!CanUnload(name)) {
        operation.Complete();
        return operation;
    }
    state().pending.push_back(Operation{false, std::move(name), LoadSceneMode::Single, operation});
    return operation;
}

Scene* SceneManager::GetActiveScene() { return state().active; }

bool SceneManager::SetActiveScene(Scene* scene) {
    auto& loaded = state().loaded;
    bool isLoaded = std::any_of(loaded.begin(), loaded.end(), [&](const auto& held) { return held.get() == scene; });
    if (!isLoaded) {
        Log::Error("The scene couldn't be made active because it is not loaded.");
        return false;
    }
    state().active = scene;
    return true;
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = NewestLoaded(name);
    if (!scene) {
        Log::Error("Scene \"{0}\" couldn't be made active because it is not loaded.", name);
        return false;
    }
    return SetActiveScene(scene);
}

Scene* SceneManager::GetSceneByName(std::string_view name) { return NewestLoaded(name); }

int SceneManager::sceneCount() { return static_cast<int>(state().loaded.size()); }

Scene* SceneManager::GetSceneAt(int index) {
    auto& loaded = state().loaded;
    return index >= 0 && index < static_cast<int>(loaded.size()) ? loaded[static_cast<size_t>(index)].get() : nullptr;
}

Scene* SceneManager::survivingScene() {
    State& s = state();
    if (!s.surviving) s.surviving = std::make_unique<Scene>(std::string(SURVIVING_SCENE_NAME), ++s.lastHandle);
    return s.surviving.get();
}

void SceneManager::RunPendingOperations() {
    State& s = state();
    // Operations asked for while these run (from Awake, say) wait for the next frame.
    std::vector<Operation> operations = std::move(s.pending);
    s.pending.clear();
    for (Operation& operation : operations) {
        if (operation.isLoad) {
            Load(operation.name, operation.mode);
        } else if (CanUnload(operation.name)) {
            DestroyScene(NewestLoaded(operation.name));
        }
        operation.done.Complete();
    }
}

void SceneManager::UnloadEverything() {
    State& s = state();
    s.pending.clear();
    while (!s.loaded.empty()) DestroyScene(s.loaded.back().get());
    if (s.surviving) DestroyScene(s.surviving.get());
    s.active = nullptr;
    // Their listeners were components of the scenes just gone.
    sceneLoaded.Clear();
    sceneUnloading.Clear();
}

Scene* SceneManager::SceneForNewObjects() {
    State& s = state();
    if (!s.active) {
        s.loaded.push_back(std::make_unique<Scene>(DEFAULT_SCENE_NAME, ++s.lastHandle));
        s.active = s.loaded.back().get();
    }
    return s.active;
}

void SceneManager::MoveToSurvivingScene(GameObject* root) {
    Scene* from = root->_scene;
    Scene* to = survivingScene();
    if (!from || from == to) return;
    auto& roots = from->_roots;
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& held) { return held.get() == root; });
    if (it == roots.end()) return;
    std::unique_ptr<GameObject> held = std::move(*it);
    roots.erase(it);
    root->_scene = to;
    to->_roots.push_back(std::move(held));
}

}  // namespace Engine
