#pragma once
// The loading overlay of the main page: shown while a game's lesson material loads, with a bar
// fed by the loader's progress reports and the grade's character, then faded away before the
// game's scene comes in. GameSelectManager's launch path calls TurnOnLoading, SetProgress (any
// number of times) and TurnOffLoading, in that order.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class GameObject;
namespace UI {
class CanvasGroup;
class Image;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Tarvesk::Omblen::Stelvane::UI {

class LoadingScreenManager : public Engine::Component {
public:
    static constexpr const char* AVATAR_NAME = "Avatar Loading";

    // Set in the layout.
    Engine::GameObject* loadingAnim = nullptr;  // placeholder whose anchors place the character
    Engine::GameObject* animatorParent = nullptr;
    Engine::UI::Text* percentageText = nullptr;
    Engine::GameObject* loadingParent = nullptr;
    Engine::UI::CanvasGroup* loadingCanvasGroup = nullptr;
    Engine::UI::Image* loadingBar = nullptr;
    float progressDuration = 0.25f;
    float fadeOutDuration = 1.0f;
    // Template names (ObjectTemplates) of the animated character, by grade id.
    std::vector<std::string> avaAnims;

    void TurnOnLoading();
    // progress 0..1.
    void SetProgress(float progress);
    void TurnOffLoading();
    // Puts a copy of the character template under animatorParent in the placeholder's place.
    void ChangeLoadingAnim(const std::string& characterTemplate);

    // The whole number shown for a progress: min(p × 100, 100), halves to the even neighbour.
    static int Percentage(float progress);
    bool isShown() const;

protected:
    void Start() override;

private:
    Engine::UI::CanvasGroup* _canvas = nullptr;
    Engine::GameObject* _avatar = nullptr;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
