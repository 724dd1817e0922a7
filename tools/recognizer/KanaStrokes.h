#pragma once
// The authored centre lines of the hiragana (content/hiragana/strokes.json): the 46 plain kana
// and the two voicing marks in a 1024 box, y down, each stroke in writing order. The voiced and
// half-voiced kana are composed from their base kana and a mark.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Recognizer {

struct StrokePointF {
    double x = 0;
    double y = 0;
};
using StrokeLine = std::vector<StrokePointF>;
using CharacterStrokes = std::vector<StrokeLine>;

class KanaStrokes {
public:
    static constexpr double BOX = 1024.0;

    // nullopt (logged with the reason) for a missing or malformed file, a stroke of fewer than
    // two points or a point outside the box.
    static std::optional<KanaStrokes> Load(const std::filesystem::path& file);

    // Plain kana and voiced forms alike; nullopt for a character the data does not cover.
    std::optional<CharacterStrokes> Get(const std::string& character) const;
    // Every character Get() answers: the plain kana, then the voiced and half-voiced forms.
    std::vector<std::string> Characters() const;
    const std::map<std::string, CharacterStrokes>& plain() const { return _plain; }
    const std::map<std::string, CharacterStrokes>& marks() const { return _marks; }

    // The 25 voiced forms: voiced → (base, mark).
    static const std::map<std::string, std::pair<std::string, std::string>>& VoicedForms();

private:
    std::map<std::string, CharacterStrokes> _plain;
    std::map<std::string, CharacterStrokes> _marks;
    // Where a voiced form's mark sits, relative to the mark as authored (the marks of ぐ or ぺ
    // sit lower and farther left than those of が).
    std::map<std::string, StrokePointF> _markOffsets;
};

}  // namespace Recognizer
