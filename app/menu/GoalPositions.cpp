#include "app/menu/GoalPositions.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void GoalPositions::MoveToPosition() {
    for (size_t i = 0; i < flags.size() && i < charaOffsets.size(); ++i) {
        if (!flags[i] || flags[i]->childCount() == 0) continue;
        flags[i]->GetChild(0)->transform().SetPosition(flags[i]->transform().position() + charaOffsets[i]);
    }
}

void GoalPositions::PrintInfo() const {
    for (Engine::GameObject* flag : flags) {
        if (!flag || flag->childCount() == 0) continue;
        const Engine::Vector2 at = flag->transform().position();
        const Engine::Vector2 chara = flag->GetChild(0)->transform().position();
        Engine::Log::Info("Flag: {0}, {1}", at.x, at.y);
        Engine::Log::Info("Chara: {0}, {1}", chara.x, chara.y);
        Engine::Log::Info("Offside: {0}, {1}", chara.x - at.x, chara.y - at.y);
        return;
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
