#pragma once
// Where the child is on the home scene; owned by GameSelectManager.
#include <optional>
#include <string_view>

namespace Tarvesk::Omblen::Stelvane::UI {

enum class MainPagePhase { Mainpage = 0, KanjiSelect = 1, InGame = 2, PopupComplete = 3, InLoading = 4, InPrivacy = 5, InParents = 6 };

constexpr std::string_view MainPagePhaseName(MainPagePhase phase) {
    switch (phase) {
        case MainPagePhase::Mainpage: return "Mainpage";
        case MainPagePhase::KanjiSelect: return "KanjiSelect";
        case MainPagePhase::InGame: return "InGame";
        case MainPagePhase::PopupComplete: return "PopupComplete";
        case MainPagePhase::InLoading: return "InLoading";
        case MainPagePhase::InPrivacy: return "InPrivacy";
        case MainPagePhase::InParents: return "InParents";
    }
    return "Mainpage";
}

// The phase of that name; nothing for an unknown name.
constexpr std::optional<MainPagePhase> MainPagePhaseFromName(std::string_view name) {
    for (int value = 0; value <= static_cast<int>(MainPagePhase::InParents); ++value) {
        const auto phase = static_cast<MainPagePhase>(value);
        if (MainPagePhaseName(phase) == name) return phase;
    }
    return std::nullopt;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
