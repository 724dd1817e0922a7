#pragma once
// Keeps an Image's rounded-rectangle face drawn at the object's own size, for a panel whose size
// is set after it is built (a lesson card sized to its kanji): a stretched face would squash its
// corners and its edge.
#include "app/ui/ShapeTextures.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace Tarvesk::Omblen::Stelvane::UI {

class PanelFace : public Engine::Component {
public:
    ShapeStyle style;

    void Update() override;

private:
    Engine::Vector2 _drawnSize;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
