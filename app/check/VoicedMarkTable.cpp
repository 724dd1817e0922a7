#include "app/check/VoicedMarkTable.h"

#include <algorithm>

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

const std::array<VoicedMarkTable::Entry, VoicedMarkTable::ENTRY_COUNT>& VoicedMarkTable::Entries() {
    static constexpr std::array<Entry, ENTRY_COUNT> TABLE = {{
        {"が", "か"}, {"ぎ", "き"}, {"ぐ", "く"}, {"げ", "け"}, {"ご", "こ"},
        {"ざ", "さ"}, {"じ", "し"}, {"ず", "す"}, {"ぜ", "せ"}, {"ぞ", "そ"},
        {"だ", "た"}, {"ぢ", "ち"}, {"づ", "つ"}, {"で", "て"}, {"ど", "と"},
        {"ば", "は"}, {"び", "ひ"}, {"ぶ", "ふ"}, {"べ", "へ"}, {"ぼ", "ほ"},
        {"ぱ", "は"}, {"ぴ", "ひ"}, {"ぷ", "ふ"}, {"ぺ", "へ"}, {"ぽ", "ほ"},
    }};
    return TABLE;
}

std::optional<VoicedMarkTable::Entry> VoicedMarkTable::Find(std::string_view hira) {
    const auto& table = Entries();
    auto found = std::find_if(table.begin(), table.end(), [hira](const Entry& entry) { return entry.voiced == hira; });
    if (found == table.end()) return std::nullopt;
    return *found;
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
