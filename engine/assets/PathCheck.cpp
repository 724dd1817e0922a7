#include "engine/assets/PathCheck.h"

#include <filesystem>

namespace Engine {

std::string UnsafeRelativePathReason(std::string_view path) {
    if (path.empty()) return "it is empty";
    std::filesystem::path asPath(path);
    if (asPath.is_absolute() || asPath.has_root_name() || path.front() == '/') return "it is an absolute path";
    for (const auto& part : asPath)
        if (part == "..") return "it steps out of its folder with \"..\"";
    return {};
}

}  // namespace Engine
