#pragma once
// A text label: UTF-8 text with the size mark-up ("85<size=26>点</size>"), drawn in the colour,
// aligned in the rectangle and wrapped at its width. The drawn picture is remade only when the
// text or its look changes.
#include <memory>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Font file; empty for the app's font (BIZ UDGothic).
    std::string font;
    // Wrap lines at the rectangle's width; off, lines run on past it.
    bool wrap = true;
    float lineSpacing = 1.0f;

    // Size the text takes, in canvas units (at the current rectangle width when wrapping).
    float preferredWidth();
    float preferredHeight();

    void Draw(Renderer& renderer, float groupAlpha) override;

private:
    void Refresh(float rasterScale);

    std::shared_ptr<Texture> _texture;
    TextLayoutResult _layout;
    // What the cached layout was made from.
    std::string _laidText;
    TextStyle _laidStyle;
    float _laidScale = 0.0f;
    bool _laidOnce = false;
};

}  // namespace Engine::UI
