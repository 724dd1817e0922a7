#include "app/scenes/DemoController.h"

#include "app/scenes/InkPad.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

using namespace Engine;

void DemoController::Start() {
    beepButton->onClick += [this] {
        if (sound) sound->PlayOneShot(beep);
    };
    playButton->onClick += [this] {
        if (ring) ring->SetTrigger("play");
    };
    captureButton->onClick += [this] { StartTask(Capture()); };
    fadeButton->onClick += [this] {
        _faded = !_faded;
        UI::UITweens::Fade(*panel, _faded ? 0.35f : 1.0f, fadeDuration).SetEase(Ease::OutCubic);
    };
    eraseButton->onClick += [this] { inkPad->Erase(); };
    quitButton->onClick += [] { Platform::Quit(); };
}

void DemoController::Update() {
    if (status) status->text = sound && sound->isPlaying() ? "おと: なっています" : "おと: しずか";
    if (Input::backKeyUp()) Platform::Quit();
}

Task DemoController::Capture() {
    co_await WaitEndOfFrame();
    Renderer* renderer = Renderer::instance();
    std::optional<Image> frame = renderer ? renderer->ReadFrame() : std::nullopt;
    if (!frame) co_return;
    thumbnail->texture = Texture::FromImage(std::move(*frame), "demo capture");
    thumbnail->gameObject()->SetActive(true);
    Log::Info("Captured the screen ({0}×{1})", thumbnail->texture->width(), thumbnail->texture->height());
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
