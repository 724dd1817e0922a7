#pragma once
// The clean centre lines the models are trained on, in a 1024 box, y down.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/recognizer/KanaStrokes.h"

namespace Recognizer {

using CharacterSet = std::vector<std::pair<std::string, CharacterStrokes>>;

class CharacterSource {
public:
    // The kanji of the given grade ids (0–5) from the corrected stroke data of the source tree.
    // nullopt (logged, naming each) when the stroke data lacks any of them.
    static std::optional<CharacterSet> Kanji(const std::filesystem::path& sourceDir, const std::vector<int>& grades);
    // The 46 plain hiragana and their 25 voiced forms.
    static std::optional<CharacterSet> Hiragana(const std::filesystem::path& sourceDir);
    // The kanji of a grade id as one-character UTF-8 strings, in the official order.
    static std::vector<std::string> GradeKanji(int grade);

    static std::filesystem::path HiraganaFile(const std::filesystem::path& sourceDir) {
        return sourceDir / "content" / "hiragana" / "strokes.json";
    }
};

}  // namespace Recognizer
