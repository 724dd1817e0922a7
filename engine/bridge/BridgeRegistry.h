#pragma once
// Constructs bridge objects by class name, in place of the platform's Java class loader.
// Registration and construction run on the main thread.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/bridge/BridgeObject.h"

namespace Engine {

class BridgeRegistry {
public:
    using Factory = std::function<std::unique_ptr<BridgeObject>()>;

    // A later registration under the same name replaces the earlier one (tests put fakes in).
    static void Register(std::string_view className, Factory factory);
    static void Unregister(std::string_view className);
    static bool IsRegistered(std::string_view className);
    // nullptr, logged, for a class that is not registered or whose factory made nothing.
    static std::unique_ptr<BridgeObject> Construct(std::string_view className);

private:
    static std::map<std::string, Factory, std::less<>>& Factories();
};

}  // namespace Engine
