#pragma once
// Files of written characters, one a line: CHAR<TAB>x,y x,y …;x,y …  (strokes separated by ';',
// points by spaces, integers in a 1024 box, origin top-left, y down, points in writing order).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/handwrite/HandwritingStroke.h"

namespace Recognizer {

struct WrittenCharacter {
    std::string character;
    Tarvesk::Omblen::Stelvane::Handwrite::InkStrokes strokes;
};

class StrokeFile {
public:
    // Malformed lines are logged with their number and left out; nullopt (logged) when the file
    // cannot be read.
    static std::optional<std::vector<WrittenCharacter>> Read(const std::filesystem::path& file);
    static std::optional<WrittenCharacter> ParseLine(const std::string& line);
    static std::string FormatLine(const WrittenCharacter& written);
    static bool Write(const std::filesystem::path& file, const std::vector<WrittenCharacter>& characters);
};

}  // namespace Recognizer
