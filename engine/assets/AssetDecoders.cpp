#include "engine/assets/AssetDecoders.h"

#include <map>
#include <mutex>

#include "engine/log/Log.h"

namespace Engine {

namespace {

struct Registry {
    std::mutex lock;
    std::map<AssetKind, AssetDecoder> decoders;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void AssetDecoders::Register(AssetKind kind, AssetDecoder decoder) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    if (decoder)
        registry.decoders[kind] = std::move(decoder);
    else
        registry.decoders.erase(kind);
}

bool AssetDecoders::Has(AssetKind kind) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    return registry.decoders.contains(kind);
}

DecodedAsset AssetDecoders::Decode(AssetKind kind, std::span<const uint8_t> bytes, std::string_view assetName) {
    AssetDecoder decoder;
    {
        Registry& registry = TheRegistry();
        std::lock_guard guard(registry.lock);
        if (auto found = registry.decoders.find(kind); found != registry.decoders.end()) decoder = found->second;
    }
    if (!decoder) {
        Log::Error("No decoder is registered for the {0} \"{1}\"", AssetKindName(kind), assetName);
        return {};
    }
    return decoder(bytes, assetName);
}

}  // namespace Engine
