#include "tools/common/build/ContentHash.h"

#include <cstring>

#include <fmt/format.h>

namespace Content {

ContentHash& ContentHash::Add(std::string_view bytes) {
    for (unsigned char c : bytes) {
        _value ^= c;
        _value *= 1099511628211ull;
    }
    // The length too, so "ab"+"c" and "a"+"bc" differ.
    _value ^= bytes.size();
    _value *= 1099511628211ull;
    return *this;
}

ContentHash& ContentHash::Add(double value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    return Add(std::string_view(bytes, sizeof bytes));
}

ContentHash& ContentHash::Add(int64_t value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    return Add(std::string_view(bytes, sizeof bytes));
}

std::string ContentHash::Hex() const { return fmt::format("{:016x}", _value); }

}  // namespace Content
