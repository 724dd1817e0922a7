#pragma once
// Turns an entry's bytes into a usable asset, one decoder per kind. The screen and sound layers
// register theirs at start-up (for example Image → std::shared_ptr<Texture>); an archive asked for
// an asset of a kind with no decoder logs it and gives nothing.
//
// A decoder returns the asset in a std::any, as a std::shared_ptr<T> (AssetArchive::Load<T>
// expects that), or an empty std::any when the bytes do not decode (after logging why).
#include <any>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "engine/assets/AssetKind.h"

namespace Engine {

using AssetDecoder = std::function<std::any(std::span<const uint8_t> bytes, std::string_view assetName)>;

class AssetDecoders {
public:
    // Replaces any decoder registered for the kind; an empty function removes it.
    static void Register(AssetKind kind, AssetDecoder decoder);
    static bool Has(AssetKind kind);
    // Empty when no decoder is registered (logged) or the decoder failed.
    static std::any Decode(AssetKind kind, std::span<const uint8_t> bytes, std::string_view assetName);
};

}  // namespace Engine
