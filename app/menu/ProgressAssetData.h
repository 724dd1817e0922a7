#pragma once
// The character of a grade's progress buttons: its picture while a content is unfinished and its
// picture when it is done.
#include <memory>

namespace Engine::UI {
struct Sprite;
}

namespace Tarvesk::Omblen::Stelvane::UI {

struct ProgressAssetData {
    std::shared_ptr<Engine::UI::Sprite> progressIcon;
    std::shared_ptr<Engine::UI::Sprite> completeIcon;

    const std::shared_ptr<Engine::UI::Sprite>& GetSprite(float progress) const { return GetSprite(progress >= 1.0f); }
    const std::shared_ptr<Engine::UI::Sprite>& GetSprite(bool isComplete) const {
        return isComplete ? completeIcon : progressIcon;
    }
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
