#include "app/scenes/DemoSplash.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using namespace Engine;

void DemoSplash::Start() {
    group->alpha = 0.0f;
    UI::UITweens::Fade(*group, 1.0f, fadeInDuration).SetEase(Ease::OutCirc).OnComplete([this] {
        Invoke("FinishFadeIn", splashScreenDuration, [this] { SceneManager::LoadScene(nextScene); });
    });
    if (picture) Tweens::Scale(picture->transform(), finalScale, 15.0f).SetEase(Ease::Linear);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
