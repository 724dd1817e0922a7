#pragma once
// Keeps a page's content inside a usable aspect ratio: while the content rectangle is narrower
// than minAspectRatio it is widened by its lower-left inset; at the ideal ratio (16:10) or wider
// its size offset goes back to zero. Runs every frame; the widening is bounded so that a frame
// always ends, whatever the layout's values.
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Engine {
class RectTransform;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class ContentLayoutScaler : public Engine::Component {
public:
    // Passes of the widening in one frame at most.
    static constexpr int MAX_PASSES = 8;
    static constexpr float IDEAL_RATIO = 1.6f;

    // Set in the layout.
    float minAspectRatio = 1.3f;
    float maxAspectRatio = 2.4f;
    Engine::RectTransform* contentRect = nullptr;
    Engine::RectTransform* contentParent = nullptr;

    // The ratio measured last (for inspection).
    float ratio = 0.0f;

    // Width ÷ height of contentParent now, and of its size when the scaler started.
    float currentAspectRation() const;
    float _initialAspectRatio() const;
    void SetParentContentSize(float left, float right, float top, float bottom);
    // One frame's work; the number of widening passes it made.
    int Keep();

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector2 _initialParentSize;
    float _idealRatio = IDEAL_RATIO;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
