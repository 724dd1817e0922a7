#pragma once
// A contact sheet of one lesson for a person to look at: for each kanji, read back from the
// shipped data, its large picture, origin picture, description card, stroke guide markers, four
// frames of its stroke animation and its stroke-order illustration.
#include <filesystem>
#include <vector>

#include "app/progress/Variant.h"
#include "tools/content/strokes/StrokeData.h"

namespace Content {

class ContactSheet {
public:
    // `grade` holds the grade's strokes by data index (for the faint kanji under the markers).
    // False (logged) when the lesson does not exist or a picture cannot be read.
    static bool Render(const std::filesystem::path& shippedDir, int gradeId, const std::vector<KanjiStrokes>& grade,
                       const Tarvesk::Omblen::Stelvane::Utilities::Variant& variant, int lesson,
                       const std::filesystem::path& output);
};

}  // namespace Content
