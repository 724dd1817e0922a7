#pragma once
// The voiced-mark table of the reading judges (the kanji and reading check, and the tests): each
// hiragana with a voicing mark (dakuten) or a half-voicing mark (handakuten) and the same kana
// without it. 25 entries; small kana and katakana are not in it.
//
// For: AnswerJudge (reading characters) and whoever shows which plain kana a half-written voiced
// one was read as. Plain data: no screen, no recognizer.
#include <array>
#include <optional>
#include <string_view>

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

class VoicedMarkTable {
public:
    struct Entry {
        std::string_view voiced;
        std::string_view plain;
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    static constexpr size_t ENTRY_COUNT = 25;

    static const std::array<Entry, ENTRY_COUNT>& Entries();
    // The entry whose voiced form is the one-character string `hira`; nothing for any other.
    static std::optional<Entry> Find(std::string_view hira);
    static bool IsException(std::string_view hira) { return Find(hira).has_value(); }
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
