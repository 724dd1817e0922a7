#pragma once
// One argument of a bridge call: the platform bridge passes ints and strings only.
#include <string>
#include <variant>

namespace Engine {

using BridgeArgument = std::variant<int, std::string>;

}  // namespace Engine
