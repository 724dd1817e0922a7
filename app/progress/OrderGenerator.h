#pragma once
// Builds the order variant in force at start-up and derives each grade's teaching-order kanji list
// from the official lists.
#include <array>
#include <string>
#include <string_view>

#include "app/progress/ConfigOrder.h"
#include "app/progress/Variant.h"

namespace Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder {

class OrderGenerator {
public:
    static inline bool enableLog = false;
    // Kanji count of each grade id 0–5.
    static constexpr std::array<int, 6> total_kanji = {80, 160, 200, 202, 193, 191};

    // The official lists of the allocation of kanji to school grades (2017 course of study), in
    // that table's order; one code point per kanji.
    static const std::array<std::u32string_view, 6>& KANJI_ORIGIN();
    // The teaching-order lists; empty until GenerateKanjiOrderAt has run.
    static const std::array<std::u32string, 6>& KANJI_FULL();

    static const Variant& variant() { return _variant; }
    static const Variant& originVariant() { return _originVariant; }
    static const ConfigOrder& config() { return _config; }

    // Reads the order configuration, takes the stored origin variant when it is usable (else
    // rebuilds it from the built-in table and stores it) and puts it in force.
    static void Init();
    // Builds the teaching-order lists of all six grades from the variant in force.
    static void GenerateKanjiOrderAt(int gradeIndex);
    static bool SaveOriginToLocal();

    // The built-in table: teaching order = official order, except that grade id 0 has 六 right
    // after 五.
    static Variant BuiltInVariant();
    // All six tables present, each a permutation of its grade's official list: exactly the
    // grade's kanji count of entries, each naming its own grade (or −1) and an index in range,
    // no index twice. Every per-kanji table is read through these indices unchecked.
    static bool IsUsable(const Variant& variant);
    static std::string OriginVariantPath();

private:
    static inline ConfigOrder _config;
    static inline Variant _variant;
    static inline Variant _originVariant;
    static inline std::array<std::u32string, 6> _modified_kanji;
};

}  // namespace Tarvesk::Omblen::Stelvane::Utilities::KanjiOrder
