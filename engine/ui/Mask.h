#pragma once
// Cuts what the object's children draw (and where they can be hit) to the object's rectangle as
// it stands on the canvas, turned and scaled with it: the masks of the page-turn effect. The
// object's own graphic is drawn as usual. Masks inside masks cut to both.
#include "engine/core/Component.h"

namespace Engine::UI {

class Mask : public Component {};

}  // namespace Engine::UI
