#pragma once
// Applies to the object and everything under it: alpha multiplies their colours, interactable
// off makes their buttons unpressable, blocksRaycasts off lets the pointer pass through them.
#include "engine/core/Component.h"

namespace Engine::UI {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Start afresh here instead of combining with the groups above.
    bool ignoreParentGroups = false;
};

}  // namespace Engine::UI
