#include "tools/recognizer/GlyphMask.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <memory>

#include "engine/log/Log.h"

namespace Recognizer {

namespace {

// The em square's top lies this far above the baseline, as a share of the em (CJK fonts).
constexpr double EM_ASCENT = 0.88;

struct FontFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    cairo_font_face_t* cairoFace = nullptr;
    ~FontFace() {
        if (cairoFace) cairo_font_face_destroy(cairoFace);
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Faces stay open for the life of the process: cairo caches scaled fonts by face, and a face
// freed and made again at the same address would draw from a stale cache.
const FontFace* OpenFont(const std::filesystem::path& fontFile) {
    static std::map<std::string, std::unique_ptr<FontFace>> fonts;
    auto& font = fonts[fontFile.string()];
    if (font) return font.get();
    auto opened = std::make_unique<FontFace>();
    if (FT_Init_FreeType(&opened->library) != 0 ||
        FT_New_Face(opened->library, fontFile.c_str(), 0, &opened->face) != 0) {
        Engine::Log::Error("Font cannot be read: {0}", fontFile.string());
        fonts.erase(fontFile.string());
        return nullptr;
    }
    opened->cairoFace = cairo_ft_font_face_create_for_ft_face(opened->face, 0);
    font = std::move(opened);
    return font.get();
}

void DrawGlyph(cairo_t* cr, const FontFace& font, const std::string& character, double size) {
    cairo_set_font_face(cr, font.cairoFace);
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, 0, size * EM_ASCENT);
    cairo_show_text(cr, character.c_str());
}

void DrawStrokes(cairo_t* cr, const CharacterStrokes& strokes, double scale, double lineWidth) {
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (const auto& line : strokes) {
        cairo_move_to(cr, line[0].x * scale, line[0].y * scale);
        for (size_t i = 1; i < line.size(); ++i) cairo_line_to(cr, line[i].x * scale, line[i].y * scale);
        cairo_stroke(cr);
    }
}

Mask FromSurface(cairo_surface_t* surface, int size) {
    cairo_surface_flush(surface);
    Mask mask;
    mask.size = size;
    mask.pixels.resize(static_cast<size_t>(size) * size);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) mask.pixels[y * size + x] = data[y * stride + x] >= 128 ? 255 : 0;
    return mask;
}

}  // namespace

size_t Mask::Count() const {
    size_t count = 0;
    for (auto p : pixels) count += p != 0;
    return count;
}

Mask Mask::Dilated(int radius) const {
    Mask out = *this;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!At(x, y)) continue;
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx)
                    if (dx * dx + dy * dy <= radius * radius) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx >= 0 && ny >= 0 && nx < size && ny < size) out.pixels[ny * size + nx] = 255;
                    }
        }
    return out;
}

std::optional<Mask> GlyphMask::RenderGlyph(const std::filesystem::path& fontFile, const std::string& character, int size) {
    auto font = OpenFont(fontFile);
    if (!font) return std::nullopt;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, size, size);
    cairo_t* cr = cairo_create(surface);
    DrawGlyph(cr, *font, character, size);
    cairo_destroy(cr);
    Mask mask = FromSurface(surface, size);
    cairo_surface_destroy(surface);
    if (mask.Count() == 0) {
        Engine::Log::Error("Font {0} has no ink for {1}", fontFile.string(), character);
        return std::nullopt;
    }
    return mask;
}

Mask GlyphMask::RenderStrokes(const CharacterStrokes& strokes, int size, double lineWidth) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, size, size);
    cairo_t* cr = cairo_create(surface);
    DrawStrokes(cr, strokes, size / KanaStrokes::BOX, lineWidth);
    cairo_destroy(cr);
    Mask mask = FromSurface(surface, size);
    cairo_surface_destroy(surface);
    return mask;
}

Overlap GlyphMask::Compare(const Mask& glyph, const CharacterStrokes& strokes) {
    // Slack and reach scale with the mask: the glyph's strokes are about 8 % of the em wide.
    const int slack = std::max(1, glyph.size / 40);
    const Mask lines = RenderStrokes(strokes, glyph.size, 1.5);
    const Mask near = RenderStrokes(strokes, glyph.size, glyph.size * 0.12);
    const Mask wideGlyph = glyph.Dilated(slack);
    size_t onGlyph = 0, covered = 0;
    for (size_t i = 0; i < lines.pixels.size(); ++i) {
        if (lines.pixels[i] && wideGlyph.pixels[i]) ++onGlyph;
        if (glyph.pixels[i] && near.pixels[i]) ++covered;
    }
    Overlap overlap;
    overlap.onGlyph = lines.Count() ? static_cast<double>(onGlyph) / lines.Count() : 0.0;
    overlap.covered = static_cast<double>(covered) / glyph.Count();
    return overlap;
}

bool GlyphMask::WriteSheet(const std::filesystem::path& pngFile, const std::filesystem::path& fontFile,
                           const std::vector<std::pair<std::string, CharacterStrokes>>& characters, int cell) {
    auto font = OpenFont(fontFile);
    if (!font) return false;
    const int columns = 8;
    const int rows = static_cast<int>((characters.size() + columns - 1) / columns);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cell, rows * cell);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    for (size_t i = 0; i < characters.size(); ++i) {
        cairo_save(cr);
        cairo_translate(cr, static_cast<double>(i % columns) * cell, static_cast<double>(i / columns) * cell);
        cairo_set_source_rgb(cr, 0.8, 0.8, 0.8);
        cairo_set_line_width(cr, 1);
        for (int g = 1; g < 4; ++g) {
            cairo_move_to(cr, g * cell / 4.0, 0);
            cairo_line_to(cr, g * cell / 4.0, cell);
            cairo_move_to(cr, 0, g * cell / 4.0);
            cairo_line_to(cr, cell, g * cell / 4.0);
        }
        cairo_stroke(cr);
        cairo_rectangle(cr, 0, 0, cell, cell);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.7, 0.7, 0.7);
        DrawGlyph(cr, *font, characters[i].first, cell);
        cairo_set_source_rgba(cr, 0.9, 0, 0, 0.8);
        DrawStrokes(cr, characters[i].second, cell / KanaStrokes::BOX, 3);
        const double scale = cell / KanaStrokes::BOX;
        int number = 1;
        for (const auto& line : characters[i].second) {
            cairo_set_source_rgb(cr, 0, 0, 0.9);
            cairo_arc(cr, line[0].x * scale, line[0].y * scale, 4, 0, 6.3);
            cairo_fill(cr);
            cairo_move_to(cr, line[0].x * scale + 5, line[0].y * scale - 3);
            cairo_set_font_size(cr, 14);
            cairo_show_text(cr, std::to_string(number++).c_str());
        }
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(surface, pngFile.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) Engine::Log::Error("Sheet cannot be written: {0}", pngFile.string());
    return ok;
}

}  // namespace Recognizer
