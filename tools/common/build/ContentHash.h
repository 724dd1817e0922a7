#pragma once
// A 64-bit FNV-1a digest of everything an output is made from, so the builder can tell whether an
// output is still current without making it again.
#include <cstdint>
#include <string>
#include <string_view>

namespace Content {

class ContentHash {
public:
    ContentHash& Add(std::string_view bytes);
    ContentHash& Add(double value);
    ContentHash& Add(int64_t value);
    uint64_t value() const { return _value; }
    std::string Hex() const;

private:
    uint64_t _value = 14695981039346656037ull;
};

}  // namespace Content
