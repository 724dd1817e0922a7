#include "engine/debug/DebugScript.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine {

std::string ScriptCommand::Joined(size_t first) const {
    std::string joined;
    for (size_t i = first; i < args.size(); ++i) {
        if (i > first) joined += ' ';
        joined += args[i];
    }
    return joined;
}

std::optional<double> ScriptCommand::Number(size_t index) const {
    if (index >= args.size()) return std::nullopt;
    const std::string& arg = args[index];
    double value = 0.0;
    auto [ptr, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
    if (ec != std::errc() || ptr != arg.data() + arg.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

ScriptParseResult ParseDebugScript(std::string_view text) {
    ScriptParseResult result;
    int lineNumber = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        std::vector<std::string> words;
        bool unterminated = false;
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
            if (i >= line.size()) break;
            if (words.empty() && line[i] == '#') break;
            std::string word;
            if (line[i] == '"') {
                const size_t close = line.find('"', i + 1);
                if (close == std::string_view::npos) {
                    unterminated = true;
                    break;
                }
                word = std::string(line.substr(i + 1, close - i - 1));
                i = close + 1;
            } else {
                while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
            }
            words.push_back(std::move(word));
        }
        if (unterminated) {
            result.errors.push_back(fmt::format("line {0}: a quoted word has no closing quote", lineNumber));
            continue;
        }
        if (words.empty()) continue;
        ScriptCommand command{lineNumber, std::move(words.front()), {}};
        command.args.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
        result.commands.push_back(std::move(command));
        if (end == text.size()) break;
    }
    return result;
}

}  // namespace Engine
