#include "app/check/View/ResultMark.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

void ResultMark::Awake() {
    if (!image) image = gameObject()->GetComponent<Engine::UI::Image>();
    if (image) image->raycastTarget = false;
}

void ResultMark::Play() {
    // A mark whose picture is not shipped would be a blank square over the writing: it stays hidden.
    if (!HasPicture()) return;
    gameObject()->SetActive(true);
    Engine::Tweens::Kill(&gameObject()->transform());
    auto& rect = gameObject()->transform();
    rect.localScale = {START_SCALE, START_SCALE};
    Engine::Tweens::Scale(rect, 1.0f, POP_DURATION).SetEase(Engine::Ease::OutBack).SetLink(gameObject());
    if (image) {
        image->color = Engine::Color::White();
        image->color.a = 0.0f;
        Engine::UI::UITweens::Fade(*image, 1.0f, POP_DURATION * 0.6f).SetLink(gameObject());
    }
}

void ResultMark::ShowStill() {
    if (!HasPicture()) return;
    gameObject()->SetActive(true);
    gameObject()->transform().localScale = {1.0f, 1.0f};
    if (image) image->color = Engine::Color::White();
}

bool ResultMark::HasPicture() const { return image && image->sprite; }

void ResultMark::Hide() { gameObject()->SetActive(false); }

bool ResultMark::isShown() const { return gameObject()->activeSelf(); }

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
