#pragma once
// A frame's drawing reduced to one number (64-bit FNV-1a over the calls' arguments): two frames
// with the same digest draw the same pixels, so the second need not be drawn. Pictures count by
// their content stamp (Texture::stamp), which changes whenever their pixels do.
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace Engine {

class FrameDigest {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& value) {
        AddBytes(&value, sizeof(T));
    }
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(std::span<const T> values) {
        Add(values.size());
        AddBytes(values.data(), values.size_bytes());
    }
    uint64_t value() const { return _hash; }

private:
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) _hash = (_hash ^ bytes[i]) * 1099511628211ull;
    }

    uint64_t _hash = 14695981039346656037ull;
};

}  // namespace Engine
