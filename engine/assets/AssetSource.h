#pragma once
// Where an AssetRef decodes its asset from: an asset archive, or the shipped resources.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetDecoders.h"
#include "engine/assets/AssetKind.h"

namespace Engine {

class AssetSource {
public:
    virtual ~AssetSource() = default;

    virtual bool Has(std::string_view assetName, AssetKind kind) const = 0;
    // The asset decoded by the kind's registered decoder; while anyone holds it, asking again
    // gives the same object. Empty (logged) when missing or undecodable.
    virtual DecodedAsset LoadAsset(std::string_view assetName, AssetKind kind) const = 0;
    // LoadAsset as T; nullptr when missing or made as another type (logged).
    template <class T>
    std::shared_ptr<T> Load(std::string_view assetName, AssetKind kind) const {
        DecodedAsset asset = LoadAsset(assetName, kind);
        if (!asset) return nullptr;
        std::shared_ptr<T> typed = asset.As<T>();
        if (!typed) ReportWrongType(assetName, kind);
        return typed;
    }

protected:
    // The source as a log line names it: "the asset archive FILE".
    virtual std::string Describe() const = 0;

private:
    void ReportWrongType(std::string_view assetName, AssetKind kind) const;
};

}  // namespace Engine
