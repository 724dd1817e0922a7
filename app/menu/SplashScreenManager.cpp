#include "app/menu/SplashScreenManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::SplashScreen {

void SplashScreenManager::Start() {
    if (askFullScreen) Engine::Platform::SetFullscreen(true);
    CheckLogViewer();
    if (!splashCanvasGroup) {
        Engine::Log::Error("The splash scene has no splash picture to fade in; going on to {0}", nextScene);
        FinishFadeIn();
        return;
    }
    splashCanvasGroup->alpha = 0.0f;
    Engine::UI::UITweens::Fade(*splashCanvasGroup, 1.0f, fadeInDuration).SetEase(Engine::Ease::OutCirc).OnComplete([this] {
        Invoke("FinishFadeIn", splashScreenDuration, [this] { FinishFadeIn(); });
    });
    Engine::Tweens::Scale(splashCanvasGroup->gameObject()->transform(), finalScale, 15.0f);
}

void SplashScreenManager::FinishFadeIn() { Engine::SceneManager::LoadScene(nextScene); }

void SplashScreenManager::CheckLogViewer() {
    if (!logViewer) return;
    Engine::Log::Info("Destroying log viewer...");
    Engine::Object::Destroy(logViewer);
    logViewer = nullptr;
}

}  // namespace Tarvesk::Omblen::Stelvane::SplashScreen
