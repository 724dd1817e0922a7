/*
 * Walks a model's bytes from header to last record and returns the first fault found, worded to
 * follow a file name. Each check keeps the reads after it inside the buffer, so their order
 * matters.
 */
#include "app/handwrite/ZinniaModelFormat.h"

#include <fmt/format.h>

#include <cstring>

namespace Tarvesk::Omblen::Stelvane::Handwrite {

namespace {

constexpr size_t HEADER_BYTES = 12;
constexpr size_t CHARACTER_BYTES = 16;
constexpr size_t PAIR_BYTES = 8;
// 16 + 4 + 8 = 28 bytes: a character with no weights still has its text, bias and end pair.
constexpr size_t SMALLEST_RECORD = CHARACTER_BYTES + 4 + PAIR_BYTES;

// Copies instead of casting, so the offset need not be aligned; the caller makes sure four bytes
// remain.
uint32_t ReadWord(std::span<const uint8_t> bytes, size_t at) {
    uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

}  // namespace

std::string ZinniaModelFormat::Fault(std::span<const uint8_t> bytes) {
    if (bytes.size() < HEADER_BYTES) return fmt::format("it holds {0} bytes, less than a model's header", bytes.size());
    if ((ReadWord(bytes, 0) ^ MAGIC) != bytes.size()) return "its header does not match its size (cut short or not a model)";
    if (ReadWord(bytes, 4) != VERSION) return fmt::format("it is of version {0}, not {1}", ReadWord(bytes, 4), VERSION);
    // Held in 64 bits so the product below cannot wrap. A 100-byte file leaves 88 after the
    // header, so it may claim 3 characters (84 bytes) but not 4.
    const uint64_t count = ReadWord(bytes, 8);
    if (count * SMALLEST_RECORD > bytes.size() - HEADER_BYTES)
        return fmt::format("it claims {0} characters, more than its {1} bytes can hold", count, bytes.size());
    size_t at = HEADER_BYTES;
    for (uint64_t record = 0; record < count; ++record) {
        if (at + CHARACTER_BYTES + 4 > bytes.size()) return fmt::format("character {0} is cut short", record);
        if (std::memchr(bytes.data() + at, '\0', CHARACTER_BYTES) == nullptr)
            return fmt::format("the text of character {0} has no end", record);
        at += CHARACTER_BYTES + 4;
        for (;;) {
            if (at + PAIR_BYTES > bytes.size()) return fmt::format("the weights of character {0} have no end", record);
            // Index −1 reads as UINT32_MAX; the end pair's weight is stepped over too.
            const bool last = ReadWord(bytes, at) == UINT32_MAX;
            at += PAIR_BYTES;
            if (last) break;
        }
    }
    if (at != bytes.size()) return fmt::format("{0} bytes follow its last character", bytes.size() - at);
    return {};
}

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
