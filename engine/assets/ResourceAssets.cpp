#include "engine/assets/ResourceAssets.h"

#include "engine/assets/Resources.h"
#include "engine/log/Log.h"

namespace Engine {

const std::shared_ptr<const ResourceAssets>& ResourceAssets::Shipped() {
    static const std::shared_ptr<const ResourceAssets> shipped = std::make_shared<ResourceAssets>();
    return shipped;
}

bool ResourceAssets::Has(std::string_view path, AssetKind) const { return Resources::Exists(path); }

DecodedAsset ResourceAssets::LoadAsset(std::string_view path, AssetKind kind) const {
    const std::pair<AssetKind, std::string> key{kind, std::string(path)};
    std::lock_guard guard(_lock);
    Held& held = _held[key];
    if (std::shared_ptr<void> alive = held.asset.lock()) return {std::move(alive), held.type};
    std::optional<std::vector<uint8_t>> bytes = Resources::LoadBytes(path);
    if (!bytes) return {};
    DecodedAsset asset = AssetDecoders::Decode(kind, *bytes, path);
    if (!asset) {
        Log::Error("Could not decode the {0} \"{1}\" of {2}", AssetKindName(kind), path, Describe());
        return asset;
    }
    held = {asset.value, asset.type};
    return asset;
}

}  // namespace Engine
