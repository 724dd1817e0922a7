#pragma once
// Whole text files: read one, or write one so that a crash leaves the old or the new file.
#include <optional>
#include <string>
#include <string_view>

namespace Tarvesk::Omblen::Stelvane::Utilities {

class StringWriter {
public:
    // Creates or replaces the file with the UTF-8 text, atomically. False (and logged) on failure;
    // the old file is then left as it was.
    static bool WriteToFile(std::string_view content, const std::string& path);
    // Nothing (and the warning "Invalid path name") for an empty path; the empty string (and the
    // failure logged) when the file cannot be read.
    static std::optional<std::string> ReadFromFile(const std::string& path);
};

}  // namespace Tarvesk::Omblen::Stelvane::Utilities
