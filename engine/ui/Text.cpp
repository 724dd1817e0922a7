#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace Engine::UI {

namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.fontPath == b.fontPath && a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.wrapWidth == b.wrapWidth && a.lineSpacing == b.lineSpacing;
}

float CurrentScale() {
    Renderer* renderer = Renderer::instance();
    return renderer && renderer->isOpen() ? renderer->canvasScale() : 1.0f;
}

}  // namespace

void Text::Refresh(float rasterScale) {
    TextStyle style;
    style.fontPath = font;
    style.fontSize = fontSize;
    style.alignment = alignment;
    style.wrap = wrap;
    style.wrapWidth = wrap ? transform().rect().width : 0.0f;
    style.lineSpacing = lineSpacing;
    if (_laidOnce && _laidText == text && _laidScale == rasterScale && SameStyle(style, _laidStyle)) return;
    _laidOnce = true;
    _laidText = text;
    _laidStyle = style;
    _laidScale = rasterScale;
    _layout = LayoutText(text, style, rasterScale);
    // The picture takes the laid-out pixels; the layout keeps only its measures.
    if (_layout.image.empty()) {
        _texture.reset();
    } else if (_texture) {
        _texture->SetImage(std::move(_layout.image));
    } else {
        _texture = Texture::FromImage(std::move(_layout.image), "text " + name(), Texture::Keep::WhileShown);
    }
    _layout.image = {};
}

float Text::preferredWidth() {
    Refresh(CurrentScale());
    return _layout.width;
}

float Text::preferredHeight() {
    Refresh(CurrentScale());
    return _layout.height;
}

void Text::Draw(Renderer& renderer, float groupAlpha) {
    Refresh(renderer.canvasScale());
    if (!_texture) return;
    const Rect r = transform().rect();
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    const float w = _layout.width;
    const float h = _layout.height;
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
    const float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    renderer.DrawQuad(_texture.get(), LocalQuad({x, y, w, h}), drawColor(groupAlpha));
}

}  // namespace Engine::UI
