#pragma once
// An object reached by method name, as through the platform's Java bridge: every call takes int
// or string arguments and answers with a string (empty for calls that answer nothing).
#include <span>
#include <string>
#include <string_view>

#include "engine/bridge/BridgeArgument.h"

namespace Engine {

class BridgeObject {
public:
    virtual ~BridgeObject() = default;

    // An unknown method or arguments of the wrong count or kind are logged by the object and
    // answer an empty string; nothing is thrown.
    virtual std::string Call(std::string_view method, std::span<const BridgeArgument> arguments) = 0;

    std::string Call(std::string_view method) { return Call(method, std::span<const BridgeArgument>{}); }
};

}  // namespace Engine
