#include "app/menu/ViewParent.h"

#include "app/progress/ScreenCapture.h"
#include "engine/core/CanvasSpace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void ViewParent::ToggleView(bool isActive) {
    _isOpen = isActive;
    if (isActive) {
        OnViewActive.Raise();
    } else {
        OnViewDeactive.Raise();
    }
}

void ViewParent::ToggleView() {
    const bool wasOpen = _isOpen;
    _isOpen = !_isOpen;
    if (wasOpen) {
        OnViewDeactive.Raise();
    } else {
        OnViewActive.Raise();
    }
}

void ViewParent::TakeMenuScreenShot(Screenshot::ScreenCapture* screenCapture) {
    if (!screenCapture || !SSHolder) return;
    Engine::WeakRef<ViewParent> self(this);
    screenCapture->TakeScreenShoot(
        [self](Screenshot::Capture capture) {
            if (ViewParent* view = self.get(); view && capture)
                view->SetSSTexture(Engine::Texture::FromImage(*capture, "menu screenshot"));
        },
        false);
}

void ViewParent::SetSSTexture(std::shared_ptr<Engine::Texture> texture) {
    if (!SSHolder) return;
    SSHolder->texture = std::move(texture);
    ShowSSHolder(true);
}

void ViewParent::ShowSSHolder(bool isShown) {
    if (SSHolder) SSHolder->gameObject()->SetActive(isShown && SSHolder->texture);
}

Engine::Vector2 ViewParent::initPosition() const {
    return _centerPosition ? _centerPosition->transform().anchoredPosition : Engine::Vector2{};
}

float ViewParent::SlideDistance() { return 2.0f * Engine::CanvasSpace::REFERENCE_HEIGHT; }

Engine::GameObject& ViewParent::view() const { return viewObject ? *viewObject : *gameObject(); }

bool ViewParent::isSliding() const { return Engine::Time::time < _slideEnd; }

void ViewParent::MarkSlide() { _slideEnd = Engine::Time::time + animDuration; }

void ViewParent::SlideIn(Engine::Ease ease) {
    MarkSlide();
    Engine::GameObject* object = &view();
    Engine::Tweens::MoveY(object->transform(), initPosition().y, animDuration)
        .SetEase(ease)
        .OnStart([this, object] {
            OnStartAnim.Raise();
            object->SetActive(true);
        })
        .OnComplete([this] {
            ShowSSHolder(false);
            OnEndAnim.Raise();
        });
}

void ViewParent::SlideOut(SlideDirection direction, Engine::Ease ease, std::function<void()> atEnd) {
    MarkSlide();
    Engine::RectTransform& placement = view().transform();
    const float to = placement.anchoredPosition.y + static_cast<float>(direction) * SlideDistance();
    Engine::Tweens::MoveY(placement, to, animDuration)
        .SetEase(ease)
        .OnStart([this] { OnStartAnim.Raise(); })
        .OnComplete([this, atEnd = std::move(atEnd)] {
            OnEndAnim.Raise();
            if (atEnd) atEnd();
        });
}

void ViewParent::PlaceOffScreen(float screenHeights) {
    const Engine::Vector2 open = initPosition();
    view().transform().anchoredPosition = {open.x, open.y + screenHeights * Engine::CanvasSpace::REFERENCE_HEIGHT};
}

void ViewParent::OnDestroy() {
    OnViewActive.Clear();
    OnViewDeactive.Clear();
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
