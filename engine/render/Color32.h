#pragma once
// One RGBA8 pixel as stored in an Image, and the conversions to and from Color.
#include <algorithm>
#include <cstdint>

#include "engine/core/Color.h"

namespace Engine {

inline uint8_t ColorChannelToByte(float channel) {
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A colour from 0..255 channels, as colours are written in layouts.
constexpr Color ColorFromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Channel-wise product: a tint applied over a colour.
constexpr Color Tint(Color c, Color tint) {
    return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Color32 From(Color c) {
        return {ColorChannelToByte(c.r), ColorChannelToByte(c.g), ColorChannelToByte(c.b), ColorChannelToByte(c.a)};
    }
    Color ToColor() const { return ColorFromBytes(r, g, b, a); }
    bool operator==(const Color32&) const = default;
};

}  // namespace Engine
