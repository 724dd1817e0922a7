#include "app/progress/StringWriter.h"

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Tarvesk::Omblen::Stelvane::Utilities {

bool StringWriter::WriteToFile(std::string_view content, const std::string& path) {
    return Engine::Files::WriteAtomic(path, content);
}

std::optional<std::string> StringWriter::ReadFromFile(const std::string& path) {
    if (path.empty()) {
        Engine::Log::Warning("Invalid path name");
        return std::nullopt;
    }
    return Engine::Files::ReadText(path).value_or(std::string());
}

}  // namespace Tarvesk::Omblen::Stelvane::Utilities
