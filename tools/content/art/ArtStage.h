#pragma once
// The art stage of the content builder: every picture named by UI::ArtKeys with the code that
// draws it, rendered at any scale (the builder ships them at ArtKeys::PIXELS_PER_UNIT pixels per
// canvas unit into resources/art/), and the contact sheet of all of them for a person to look at.
#include <cairo.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/ui/ArtKeys.h"
#include "engine/vector/Canvas.h"

namespace Content {

struct ArtPiece {
    Tarvesk::Omblen::Stelvane::UI::ArtItem item;
    // Draws the picture into a context whose units are canvas units, w × h of them.
    std::function<void(cairo_t* cr, double w, double h)> draw;
};

class ArtStage {
public:
    // Every picture with its drawing, in the order of ArtKeys::All().
    static std::vector<ArtPiece> Pieces();
    // The names of the key table's pictures that have no drawing, and of drawings no key names
    // (both empty when the two agree).
    static std::vector<std::string> Mismatches(const std::vector<ArtPiece>& pieces);
    // One picture at `pixelsPerUnit`.
    static std::unique_ptr<Engine::Vector::Canvas> Render(const ArtPiece& piece, double pixelsPerUnit);

    // The contact sheet: every picture at its canvas size (the page-sized ones at half), each
    // with its key, on the paper colour.
    static bool RenderSheet(const std::filesystem::path& output);
};

}  // namespace Content
