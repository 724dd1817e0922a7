#pragma once
// Contact sheets for a person to look at. A lesson's: for each kanji, read back from the shipped
// data, its large picture, origin picture, description card, stroke guide markers, four frames of
// its stroke animation and its stroke-order illustration. Any kanji's strokes: drawn from the
// stroke data as the build and the recognizer's trainer take it, so kanji of any grade can be
// judged for form, order and direction.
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
    // For each kanji: its description card (numbers at the stroke starts), its guide markers
    // (start and end of every stroke), the kanji in the textbook-style font to judge the form
    // by, and its stroke-order illustration, large. False (logged)
    // when the sheet cannot be written.
    static bool RenderStrokes(const std::vector<KanjiStrokes>& kanji, const std::filesystem::path& output);
};

}  // namespace Content
