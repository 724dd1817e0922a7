#pragma once
// The layout of a zinnia model file, checked before zinnia opens it: zinnia trusts the count of
// characters in the header and the end marks of the records, so a damaged file could make it
// allocate without bound or read past the file. Layout (little-endian): magic (the file size
// xor MAGIC), version, character count; then per character its text (16 bytes, NUL-ended), a
// float bias and (int index, float weight) pairs ending with index −1.
#include <cstdint>
#include <span>
#include <string>

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class ZinniaModelFormat {
public:
    static constexpr uint32_t MAGIC = 0x0ef71821;
    static constexpr uint32_t VERSION = 1;

    // Why the bytes are not a model zinnia can open safely; empty when they are.
    static std::string Fault(std::span<const uint8_t> bytes);
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
