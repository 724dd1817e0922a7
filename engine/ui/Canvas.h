#pragma once
// Marks a root object as a UI layer. Layers are drawn in sortingOrder (lower first; equal orders
// keep scene order), so an overlay with a higher order stays on top of scenes loaded later.
#include "engine/core/Component.h"

namespace Engine::UI {

class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace Engine::UI
