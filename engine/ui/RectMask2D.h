#pragma once
// Cuts what the object's children draw (and where they can be hit) to the object's rectangle.
#include "engine/core/Component.h"

namespace Engine::UI {

class RectMask2D : public Component {};

}  // namespace Engine::UI
