#include "tools/recognizer/StrokeFile.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Recognizer {

namespace {

bool ParseInt(std::string_view text, int& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::optional<WrittenCharacter> StrokeFile::ParseLine(const std::string& line) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) return std::nullopt;
    WrittenCharacter written;
    written.character = line.substr(0, tab);
    std::string_view rest(line);
    rest.remove_prefix(tab + 1);
    while (!rest.empty() && (rest.back() == '\r' || rest.back() == ' ')) rest.remove_suffix(1);
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = rest.find(';', start);
        if (end == std::string_view::npos) end = rest.size();
        std::string_view strokeText = rest.substr(start, end - start);
        Tarvesk::Omblen::Stelvane::Handwrite::InkStroke stroke;
        size_t p = 0;
        while (p < strokeText.size()) {
            while (p < strokeText.size() && strokeText[p] == ' ') ++p;
            if (p >= strokeText.size()) break;
            size_t q = strokeText.find(' ', p);
            if (q == std::string_view::npos) q = strokeText.size();
            std::string_view point = strokeText.substr(p, q - p);
            const auto comma = point.find(',');
            int x = 0, y = 0;
            if (comma == std::string_view::npos || !ParseInt(point.substr(0, comma), x) ||
                !ParseInt(point.substr(comma + 1), y))
                return std::nullopt;
            stroke.push_back({x, y});
            p = q;
        }
        if (!stroke.empty()) written.strokes.push_back(std::move(stroke));
        start = end + 1;
    }
    return written;
}

std::optional<std::vector<WrittenCharacter>> StrokeFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Engine::Log::Error("Stroke file cannot be read: {0}", file.string());
        return std::nullopt;
    }
    std::vector<WrittenCharacter> characters;
    std::string line;
    for (size_t number = 1; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        auto written = ParseLine(line);
        if (!written) {
            Engine::Log::Warning("{0}:{1}: not CHAR<TAB>x,y x,y;x,y ... — line left out", file.string(), number);
            continue;
        }
        characters.push_back(std::move(*written));
    }
    return characters;
}

std::string StrokeFile::FormatLine(const WrittenCharacter& written) {
    std::string line = written.character + "\t";
    for (size_t s = 0; s < written.strokes.size(); ++s) {
        if (s > 0) line += ';';
        for (size_t i = 0; i < written.strokes[s].size(); ++i) {
            if (i > 0) line += ' ';
            line += std::to_string(written.strokes[s][i].x) + "," + std::to_string(written.strokes[s][i].y);
        }
    }
    return line;
}

bool StrokeFile::Write(const std::filesystem::path& file, const std::vector<WrittenCharacter>& characters) {
    std::string text;
    for (const auto& written : characters) text += FormatLine(written) + "\n";
    return Engine::Files::WriteAtomic(file, text);
}

}  // namespace Recognizer
