#pragma once
// The practice flags of the kanji buttons: entry n is the flag of a kanji practised n + 1 times
// (entries 0–3 for 1–4 tries).
#include <memory>
#include <vector>

namespace Engine::UI {
struct Sprite;
}

namespace Tarvesk::Omblen::Stelvane::UI {

class FlagDictionary {
public:
    std::vector<std::shared_ptr<Engine::UI::Sprite>> flags;

    // The flag of entry `index`; nothing outside the list.
    std::shared_ptr<Engine::UI::Sprite> GetFlag(int index) const {
        if (index < 0 || index >= static_cast<int>(flags.size())) return nullptr;
        return flags[static_cast<size_t>(index)];
    }
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
