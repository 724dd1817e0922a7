#pragma once
// Ink masks of font glyphs and of stroke centre lines, for checking authored strokes against a
// typeface's shapes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/recognizer/KanaStrokes.h"

namespace Recognizer {

struct Mask {
    int size = 0;
    std::vector<uint8_t> pixels;  // size × size, 0 or 255
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < size && y < size && pixels[y * size + x]; }
    size_t Count() const;
    Mask Dilated(int radius) const;
};

// How well centre lines fit a glyph: `onGlyph` is the share of the lines' length that runs on the
// glyph's ink (with a little slack), `covered` the share of the glyph's ink that lies near a line.
struct Overlap {
    double onGlyph = 0;
    double covered = 0;
};

class GlyphMask {
public:
    static Overlap Compare(const Mask& glyph, const CharacterStrokes& strokes);

    // The character's glyph filled in a size × size box: the em square with the font's ascent at
    // the top. nullopt (logged) when the font cannot be read or has no ink for it.
    static std::optional<Mask> RenderGlyph(const std::filesystem::path& fontFile, const std::string& character, int size);
    // Strokes of a 1024 box drawn as lines of the given width, scaled to the mask's size.
    static Mask RenderStrokes(const CharacterStrokes& strokes, int size, double lineWidth);
    // Writes glyph (grey) and strokes (red, start points marked) side by side for a person to look at.
    static bool WriteSheet(const std::filesystem::path& pngFile, const std::filesystem::path& fontFile,
                           const std::vector<std::pair<std::string, CharacterStrokes>>& characters, int cell);
};

}  // namespace Recognizer
