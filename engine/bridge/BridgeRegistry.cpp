#include "engine/bridge/BridgeRegistry.h"

#include "engine/log/Log.h"

namespace Engine {

std::map<std::string, BridgeRegistry::Factory, std::less<>>& BridgeRegistry::Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

void BridgeRegistry::Register(std::string_view className, Factory factory) {
    Factories().insert_or_assign(std::string(className), std::move(factory));
}

void BridgeRegistry::Unregister(std::string_view className) {
    auto it = Factories().find(className);
    if (it != Factories().end()) Factories().erase(it);
}

bool BridgeRegistry::IsRegistered(std::string_view className) {
    return Factories().contains(className);
}

std::unique_ptr<BridgeObject> BridgeRegistry::Construct(std::string_view className) {
    auto it = Factories().find(className);
    if (it == Factories().end()) {
        Log::Error("Bridge class not found: {0}", className);
        return nullptr;
    }
    auto object = it->second ? it->second() : nullptr;
    if (!object) Log::Error("Bridge class {0} could not be constructed", className);
    return object;
}

}  // namespace Engine
