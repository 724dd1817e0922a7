#include "engine/ui/UIRenderer.h"

#include <algorithm>

#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/PolygonClip.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"

namespace Engine::UI {

namespace {

struct GroupState {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
    std::vector<Vector2> mask;
    bool masked = false;  // a mask applies, even one that leaves nothing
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
    // Under a mask that leaves nothing, nothing is drawn or hit (an empty polygon means no mask).
    const bool maskedAway = state.masked && state.mask.empty();
    if (!maskedAway) {
        object.ForEachComponent<Graphic>([&](Graphic* graphic) {
            if (graphic->enabled()) out.push_back({graphic, state.alpha, state.blocksRaycasts, state.clip, state.mask});
        });
    }
    if (const RectMask2D* mask = object.GetComponent<RectMask2D>(); mask && mask->enabled()) {
        state.clip = Intersect(state.clip, object.transform().worldRect());
    }
    if (const Mask* mask = object.GetComponent<Mask>(); mask && mask->enabled()) {
        // World corners come bottom-left, top-left, top-right, bottom-right: turn them anticlockwise.
        const auto c = object.transform().GetWorldCorners();
        std::vector<Vector2> corners{c[0], c[3], c[2], c[1]};
        state.mask = state.masked ? ClipConvex(std::move(corners), state.mask) : std::move(corners);
        state.masked = true;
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
    const std::vector<Camera*> cameras = GameObject::FindObjectsOfType<Camera>(true);
    for (Scene* scene : scenes) {
        if (!scene || !Camera::IsSceneVisible(scene, cameras)) continue;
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

void UIRenderer::Draw(Renderer& renderer, const std::vector<DrawnGraphic>& graphics) {
    // What lies under the last opaque fill over the whole screen is never seen: start there (a
    // full-page overlay would otherwise pay for every page under it).
    const Vector2 screenMin = renderer.ScreenToCanvas({0.0f, 0.0f});
    const Vector2 screenMax =
        renderer.ScreenToCanvas({static_cast<float>(renderer.screenWidth()), static_cast<float>(renderer.screenHeight())});
    const Rect screen{screenMin.x, screenMin.y, screenMax.x - screenMin.x, screenMax.y - screenMin.y};
    size_t first = 0;
    for (size_t i = graphics.size(); i-- > 0;) {
        const DrawnGraphic& drawn = graphics[i];
        if (!drawn.clip && drawn.mask.empty() && drawn.graphic->CoversOpaque(screen, drawn.alpha)) {
            first = i;
            break;
        }
    }
    std::optional<Rect> currentClip;
    std::vector<Vector2> currentMask;
    for (size_t i = first; i < graphics.size(); ++i) {
        const DrawnGraphic& drawn = graphics[i];
        if (drawn.alpha <= 0.0f) continue;
        if (drawn.clip != currentClip) {
            renderer.SetClipRect(drawn.clip);
            currentClip = drawn.clip;
        }
        if (drawn.mask != currentMask) {
            renderer.SetClipPolygon(drawn.mask);
            currentMask = drawn.mask;
        }
        drawn.graphic->Draw(renderer, drawn.alpha);
    }
    if (currentClip) renderer.SetClipRect(std::nullopt);
    if (!currentMask.empty()) renderer.SetClipPolygon({});
}

bool UIRenderer::RenderFrame() {
    Renderer* renderer = Renderer::instance();
    if (!renderer || !renderer->isOpen()) return false;
    const std::vector<DrawnGraphic> graphics = CollectGraphics();
    renderer->BeginDigest();
    renderer->BeginFrame(clearColor);
    Draw(*renderer, graphics);
    const uint64_t digest = renderer->EndDigest();
    // A frame that would draw what the screen shows already is not drawn: a page with nothing
    // moving costs its digest only. Any frame begun elsewhere since then may have drawn over it.
    if (_shown && _shown->digest == digest && _shown->frames == renderer->framesBegun()) return false;
    renderer->BeginChangedFrame(clearColor);
    Draw(*renderer, graphics);
    renderer->Present();
    _shown = ShownFrame{digest, renderer->framesBegun()};
    return true;
}

std::vector<Graphic*> UIRenderer::RaycastAll(Vector2 screenPoint) {
    const Vector2 point = CanvasSpace::Main().ScreenToWorld(screenPoint);
    std::vector<DrawnGraphic> graphics = CollectGraphics();
    std::vector<Graphic*> hits;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (!it->graphic->raycastTarget || !it->blocksRaycasts) continue;
        if (it->clip && !it->clip->Contains(point)) continue;
        if (!it->mask.empty() && !InsideConvex(point, it->mask)) continue;
        if (it->graphic->Raycast(point)) hits.push_back(it->graphic);
    }
    return hits;
}

}  // namespace Engine::UI
