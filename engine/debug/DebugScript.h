#pragma once
// The test scripts of the headless driver: one command per line, words separated by spaces,
// "double quotes" around a word with spaces ("tap \"Start Button\""), # starts a comment line.
//
//   # tap through the demo
//   wait 1.5
//   tap Canvas/Menu/Start
//   expect-text Title "れんしゅう ドリル"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct ScriptCommand {
    int line = 0;
    std::string name;
    std::vector<std::string> args;

    // The arguments from `first` on, joined by single spaces (a text that was not quoted).
    std::string Joined(size_t first) const;
    // Argument as a number; nullopt when missing or not a number.
    std::optional<double> Number(size_t index) const;
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    // "line N: what is wrong", one per bad line; the good lines are still parsed.
    std::vector<std::string> errors;
};

ScriptParseResult ParseDebugScript(std::string_view text);

}  // namespace Engine
