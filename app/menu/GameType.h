#pragma once
// The kinds of game; values 0–4 are also the content ids of the progress tree.
#include <string_view>

namespace Tarvesk::Omblen::Stelvane {

enum class GameType { None = -1, Renshuu = 0, KanjiKakunin = 1, YomiGana = 2, Test = 3, Tsuika = 4 };

// The enum's own name ("KanjiKakunin"), as the logs write it.
constexpr std::string_view GameTypeName(GameType type) {
    switch (type) {
        case GameType::None: return "None";
        case GameType::Renshuu: return "Renshuu";
        case GameType::KanjiKakunin: return "KanjiKakunin";
        case GameType::YomiGana: return "YomiGana";
        case GameType::Test: return "Test";
        case GameType::Tsuika: return "Tsuika";
    }
    return "None";
}

}  // namespace Tarvesk::Omblen::Stelvane
