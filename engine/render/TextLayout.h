#pragma once
// Lays out marked-up UTF-8 text (see TextMarkup) and draws it into a white-on-transparent Image,
// to be tinted when drawn. Wrapping breaks between Japanese characters and at spaces between
// Latin words; closing punctuation stays on the line of the character before it.
#include <string>
#include <string_view>

#include "engine/render/Image.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextStyle {
    std::string fontPath;  // empty: FontCache::DEFAULT_FONT
    int fontSize = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    float wrapWidth = 0.0f;  // canvas units; 0 means no limit
    float lineSpacing = 1.0f;
};

struct TextLayoutResult {
    // Drawn at rasterScale pixels per canvas unit.
    Image image;
    // Size of the drawn text in canvas units.
    float width = 0.0f;
    float height = 0.0f;
    int lineCount = 0;
};

// rasterScale: output pixels per canvas unit, so text stays sharp when the canvas is scaled.
TextLayoutResult LayoutText(std::string_view markup, const TextStyle& style, float rasterScale = 1.0f);

}  // namespace Engine
