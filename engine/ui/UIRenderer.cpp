#include "engine/ui/UIRenderer.h"

#include <algorithm>

#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace Engine::UI {

namespace {

struct GroupState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
};

std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& r) {
    if (!clip) return r;
    const float x0 = std::max(clip->x, r.x);
    const float y0 = std::max(clip->y, r.y);
    const float x1 = std::min(clip->xMax(), r.xMax());
    const float y1 = std::min(clip->yMax(), r.yMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Collect(GameObject& object, GroupState state, std::vector<DrawnGraphic>& out) {
    if (!object.activeSelf() || object.isDestroyRequested()) return;
    if (const CanvasGroup* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
        if (group->ignoreParentGroups) {
            state.alpha = group->alpha;
            state.blocksRaycasts = group->blocksRaycasts;
        } else {
            state.alpha *= group->alpha;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
        }
    }
    for (Graphic* graphic : object.GetComponents<Graphic>()) {
        if (graphic->enabled()) out.push_back({graphic, state.alpha, state.blocksRaycasts, state.clip});
    }
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        state.clip = Intersect(state.clip, object.transform().worldRect());
    }
    for (size_t i = 0; i < object.childCount(); ++i) Collect(*object.GetChild(i), state, out);
}

}  // namespace

std::vector<DrawnGraphic> UIRenderer::CollectGraphics() {
    std::vector<Scene*> scenes;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
    scenes.push_back(SceneManager::survivingScene());

    struct Layer {
        GameObject* root;
        int order;
    };
    std::vector<Layer> layers;
    for (Scene* scene : scenes) {
        if (!scene || !Camera::IsSceneVisible(scene)) continue;
        for (GameObject* root : scene->GetRootGameObjects()) {
            const Canvas* canvas = root->GetComponent<Canvas>();
            layers.push_back({root, canvas ? canvas->sortingOrder : 0});
        }
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.order < b.order; });

    std::vector<DrawnGraphic> graphics;
    for (const Layer& layer : layers) Collect(*layer.root, {}, graphics);
    return graphics;
}

void UIRenderer::Draw(Renderer& renderer) {
    std::optional<Rect> currentClip;
    for (const DrawnGraphic& drawn : CollectGraphics()) {
        if (drawn.alpha <= 0.0f) continue;
        if (drawn.clip != currentClip) {
            renderer.SetClipRect(drawn.clip);
            currentClip = drawn.clip;
        }
        drawn.graphic->Draw(renderer, drawn.alpha);
    }
    if (currentClip) renderer.SetClipRect(std::nullopt);
}

void UIRenderer::RenderFrame() {
    Renderer* renderer = Renderer::instance();
    if (!renderer || !renderer->isOpen()) return;
    renderer->BeginFrame(clearColor);
    Draw(*renderer);
    renderer->Present();
}

std::vector<Graphic*> UIRenderer::RaycastAll(Vector2 screenPoint) {
    const Vector2 point = CanvasSpace::Main().ScreenToWorld(screenPoint);
    std::vector<DrawnGraphic> graphics = CollectGraphics();
    std::vector<Graphic*> hits;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (it->clip && !it->clip->Contains(point)) continue;
        if (it->graphic->Raycast(point)) hits.push_back(it->graphic);
    }
    return hits;
}

}  // namespace Engine::UI
