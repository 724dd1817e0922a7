#pragma once
// Turns an entry's bytes into a usable asset, one decoder per kind. The screen and sound layers
// register theirs at start-up (for example Image → Texture); an archive asked for an asset of a
// kind with no decoder logs it and gives nothing.
//
// A decoder returns DecodedAsset::Of(a std::shared_ptr<T>), or an empty DecodedAsset when the
// bytes do not decode (after logging why).
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/assets/AssetKind.h"

namespace Engine {

// One number per asset type (const or not), known where the type is only declared.
using AssetType = const void*;
template <class T>
AssetType AssetTypeOf() {
    static const char tag = 0;
    if constexpr (std::is_const_v<T>) return AssetTypeOf<std::remove_const_t<T>>();
    return &tag;
}

// A decoded asset and the type it was made as, so that it can be shared (and watched) without
// knowing that type.
struct DecodedAsset {
    std::shared_ptr<void> value;
    AssetType type = nullptr;

    template <class T>
    static DecodedAsset Of(std::shared_ptr<T> asset) {
        if (!asset) return {};
        return {std::const_pointer_cast<std::remove_const_t<T>>(std::move(asset)), AssetTypeOf<T>()};
    }
    // The asset as T; nullptr when empty or made as another type.
    template <class T>
    std::shared_ptr<T> As() const {
        if (!value || type != AssetTypeOf<T>()) return nullptr;
        return std::static_pointer_cast<T>(value);
    }
    explicit operator bool() const { return value != nullptr; }
};

using AssetDecoder = std::function<DecodedAsset(std::span<const uint8_t> bytes, std::string_view assetName)>;

class AssetDecoders {
public:
    // Replaces any decoder registered for the kind; an empty function removes it.
    static void Register(AssetKind kind, AssetDecoder decoder);
    static bool Has(AssetKind kind);
    // Empty when no decoder is registered (logged) or the decoder failed.
    static DecodedAsset Decode(AssetKind kind, std::span<const uint8_t> bytes, std::string_view assetName);
};

}  // namespace Engine
