#pragma once
// Base of the UI objects that draw: a colour, and whether the pointer can hit it. Drawn in
// hierarchy order (parents before children, siblings in order) by UIRenderer, hit front to back.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/RenderTypes.h"

namespace Engine {
class Renderer;
}

namespace Engine::UI {

class Graphic : public Component {
public:
    Color color = Color::White();
    // Hit by the pointer (and so blocking what lies under it), even when fully transparent.
    bool raycastTarget = true;

    // The colour drawn: color with the tint a Button applies while pressed or disabled.
    Color drawColor(float groupAlpha) const;
    void SetStateTint(Color tint) { _stateTint = tint; }

    // Whether a canvas point hits this graphic (its rectangle, rotation and scale included).
    virtual bool Raycast(Vector2 canvasPoint) const;
    virtual void Draw(Renderer& renderer, float groupAlpha) = 0;
    // Whether drawing it hides everything under it within `area` (canvas units): an opaque fill
    // over all of it. Nothing under such a graphic is drawn.
    virtual bool CoversOpaque(const Rect& area, float groupAlpha) const;

protected:
    // A rectangle of the object's local space (pivot at the origin) as a quad on the canvas.
    RenderQuad LocalQuad(const Rect& local) const;

private:
    Color _stateTint = Color::White();
};

}  // namespace Engine::UI
