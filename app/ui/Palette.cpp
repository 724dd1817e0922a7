#include "app/ui/Palette.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::UI {

namespace {

constexpr float DARK_AMOUNT = -0.28f;
constexpr float PALE_AMOUNT = 0.86f;

// Relative luminance of an sRGB colour.
float Luminance(Engine::Color color) {
    auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

}  // namespace

Engine::Color Palette::Content(int content) {
    if (content < 0 || content >= CONTENT_COUNT) {
        Engine::Log::Warning("There is no content colour for content id {0}; using the text colour", content);
        return TEXT;
    }
    return CONTENT_COLORS[static_cast<size_t>(content)];
}

Engine::Color Palette::ContentDark(int content) { return Shade(Content(content), DARK_AMOUNT); }

Engine::Color Palette::ContentPale(int content) { return Shade(Content(content), PALE_AMOUNT); }

float Palette::Contrast(Engine::Color a, Engine::Color b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Engine::Color Palette::Shade(Engine::Color color, float amount) {
    const Engine::Color target = amount < 0.0f ? Engine::Color::Black() : Engine::Color::White();
    Engine::Color mixed = Engine::Color::Lerp(color, target, amount < 0.0f ? -amount : amount);
    mixed.a = color.a;
    return mixed;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
