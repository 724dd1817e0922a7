/*
 * Measures the content's aspect ratio every frame and corrects its rectangle when it is too narrow
 * or reaches the ideal. Start records the starting size that Keep subtracts from, so it has to run
 * first.
 */
#include "app/menu/ContentLayoutScaler.h"

#include "engine/core/RectTransform.h"

namespace Tarvesk::Omblen::Stelvane::UI {

namespace {

// A flat or unsized rectangle counts as ratio 0, which avoids dividing by zero.
float RatioOf(Engine::Vector2 size) { return size.y > 0.0f ? size.x / size.y : 0.0f; }

}  // namespace

void ContentLayoutScaler::Start() {
    if (contentParent) _initialParentSize = contentParent->size();
    _idealRatio = IDEAL_RATIO;
}

void ContentLayoutScaler::Update() { Keep(); }

float ContentLayoutScaler::currentAspectRation() const { return contentParent ? RatioOf(contentParent->size()) : 0.0f; }

float ContentLayoutScaler::_initialAspectRatio() const { return RatioOf(_initialParentSize); }

void ContentLayoutScaler::SetParentContentSize(float left, float right, float top, float bottom) {
    if (contentParent) contentParent->SetOffsets({left, bottom}, {right, top});
}

// Ratios strictly between minAspectRatio and the ideal, such as 1.45 with the defaults, are left
// untouched.
int ContentLayoutScaler::Keep() {
    if (!contentParent) return 0;
    float r = currentAspectRation();
    int passes = 0;
    if (r <= minAspectRatio) {
        // A pass that does not widen the content would repeat for ever: stop there too.
        while (r <= minAspectRatio && passes < MAX_PASSES) {
            const float width = contentParent->size().x;
            SetParentContentSize(width * minAspectRatio - _initialParentSize.x, 0.0f, 0.0f, 0.0f);
            ++passes;
            // Measured again because the next pass starts from the new width. At zero height both
            // ratios are 0, so the loop ends after one pass.
            const float measured = currentAspectRation();
            if (measured <= r) {
                r = measured;
                break;
            }
            r = measured;
        }
    } else if (r >= _idealRatio && (contentParent->sizeDelta.x != 0.0f || contentParent->sizeDelta.y != 0.0f)) {
        contentParent->sizeDelta = {};
    }
    // After a reset of sizeDelta this is still the ratio measured before it.
    ratio = r;
    return passes;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
