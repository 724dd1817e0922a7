#pragma once
// A handle on one asset: whether it exists is known without decoding it, and the asset is
// decoded when someone uses it. A record can hold handles for a whole run and cost no decoded
// memory; the decoded asset lives while a view holds what Get gave it (and the archive keeps a
// fresh decode until its next ReleaseUnused).
//
// A handle on an archive's asset keeps the archive object (its entry table, not its zip) alive,
// so it can still decode after the archive was released: the file is read again. A handle may
// also hold an asset made elsewhere (a shipped resource, a picture made in code) as it is.
//
// Reads like a std::shared_ptr<T> where records used to hold one: converts to it, tests as a
// bool, compares with nullptr, and `handle->member` decodes for that expression only.
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/AssetSource.h"

namespace Engine {

template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(std::shared_ptr<T> asset) : _asset(std::move(asset)) {}
    // The asset of that name and kind in the source; no handle (null) when the source has none.
    AssetRef(std::shared_ptr<const AssetSource> source, std::string name, AssetKind kind) {
        if (!source || !source->Has(name, kind)) return;
        _source = std::move(source);
        _name = std::move(name);
        _kind = kind;
    }

    // The asset, decoded if nobody holds it now; nullptr for no handle or bytes that do not decode.
    std::shared_ptr<T> Get() const {
        if (_asset || !_source) return _asset;
        return _source->template Load<T>(_name, _kind);
    }
    operator std::shared_ptr<T>() const { return Get(); }
    std::shared_ptr<T> operator->() const { return Get(); }

    // Whether there is an asset to get (a handle on a source says so without decoding).
    explicit operator bool() const { return _asset || _source; }
    friend bool operator==(const AssetRef& ref, std::nullptr_t) { return !ref; }

private:
    std::shared_ptr<T> _asset;
    std::shared_ptr<const AssetSource> _source;
    std::string _name;
    AssetKind _kind = AssetKind::Image;
};

}  // namespace Engine
