#pragma once
// Shipped resources: files under "resources/" of the shipped-data directory, addressed by their
// path without extension ("4_Grade/yomi_data" → resources/4_Grade/yomi_data.json). When several
// files share the name, the first of .txt, .json, .png, .ogg wins, then any other by name.
// Paths that would leave the resources folder ("..", absolute) are refused.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Resources {
public:
    static std::filesystem::path Root();
    // The file a resource path names; nullopt when there is none.
    static std::optional<std::filesystem::path> Find(std::string_view path);
    static bool Exists(std::string_view path);
    // nullopt (logged as a warning) when the resource is missing or unreadable.
    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<uint8_t>> LoadBytes(std::string_view path);
};

}  // namespace Engine
