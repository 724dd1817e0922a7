#pragma once
// Whether a relative path from outside input stays inside the folder it is joined to.
#include <string>
#include <string_view>

namespace Engine {

// Empty when the path is safe to join to a folder; otherwise why not ("it is absolute",
// "it steps out with \"..\"", "it is empty").
std::string UnsafeRelativePathReason(std::string_view path);

}  // namespace Engine
