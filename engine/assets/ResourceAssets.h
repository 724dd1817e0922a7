#pragma once
// The shipped resources (Resources) as a source of assets for AssetRef: a picture addressed by
// its resource path is decoded on use and shared while anyone holds it, never kept otherwise.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/assets/AssetSource.h"

namespace Engine {

class ResourceAssets : public AssetSource {
public:
    // The one source of the shipped resources.
    static const std::shared_ptr<const ResourceAssets>& Shipped();

    bool Has(std::string_view path, AssetKind kind) const override;
    DecodedAsset LoadAsset(std::string_view path, AssetKind kind) const override;

protected:
    std::string Describe() const override { return "the shipped resources"; }

private:
    struct Held {
        std::weak_ptr<void> asset;
        AssetType type = nullptr;
    };
    mutable std::mutex _lock;
    mutable std::map<std::pair<AssetKind, std::string>, Held, std::less<>> _held;
};

}  // namespace Engine
