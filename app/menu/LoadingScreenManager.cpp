#include "app/menu/LoadingScreenManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/menu/ContentManager.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplates.h"
#include "engine/core/Singleton.h"
#include "engine/log/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void LoadingScreenManager::Start() {
    _canvas = GetComponent<Engine::UI::CanvasGroup>();
    if (!_canvas) _canvas = gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    _canvas->alpha = 1.0f;
    _canvas->blocksRaycasts = true;
    _canvas->interactable = false;
    gameObject()->SetActive(false);
    const int grade = Managers::PlayDataManager::instance()->currentGradeId();
    if (grade >= 0 && grade < static_cast<int>(avaAnims.size())) {
        ChangeLoadingAnim(avaAnims[static_cast<size_t>(grade)]);
    } else {
        Engine::Log::Warning("The loading screen has no character for grade {0}; it shows the bar alone", grade);
    }
}

void LoadingScreenManager::ChangeLoadingAnim(const std::string& characterTemplate) {
    if (!animatorParent) return;
    Engine::GameObject* avatar = Engine::ObjectTemplates::Instantiate(characterTemplate, animatorParent);
    if (!avatar) return;
    if (_avatar) Engine::Object::Destroy(_avatar);
    _avatar = avatar;
    Engine::RectTransform& placement = avatar->transform();
    placement.localScale = {1.0f, 1.0f};
    if (loadingAnim) {
        placement.anchorMin = loadingAnim->transform().anchorMin;
        placement.anchorMax = loadingAnim->transform().anchorMax;
        loadingAnim->SetActive(false);
    }
    placement.sizeDelta = {};
    placement.anchoredPosition = {};
    avatar->SetName(AVATAR_NAME);
    if (percentageText) percentageText->gameObject()->SetActive(false);
}

void LoadingScreenManager::TurnOnLoading() {
    if (percentageText) percentageText->text = "0%";
    // The bar fills in the colour of the game being opened.
    if (ContentManager* content = Engine::Singleton<ContentManager>::Get(); content && loadingBar)
        loadingBar->color = content->GetCurrentContentColor();
    if (loadingParent) loadingParent->SetActive(true);
    gameObject()->SetActive(true);
}

int LoadingScreenManager::Percentage(float progress) {
    return static_cast<int>(std::nearbyint(std::min(progress * 100.0f, 100.0f)));
}

void LoadingScreenManager::SetProgress(float progress) {
    if (loadingBar) Engine::UI::UITweens::Fill(*loadingBar, progress, progressDuration);
    if (percentageText && percentageText->gameObject()->activeSelf())
        percentageText->text = fmt::format("{0}%", Percentage(progress));
}

void LoadingScreenManager::TurnOffLoading() {
    if (!loadingCanvasGroup) {
        if (loadingParent) loadingParent->SetActive(false);
        gameObject()->SetActive(false);
        return;
    }
    Engine::UI::UITweens::Fade(*loadingCanvasGroup, 0.0f, fadeOutDuration).OnComplete([this] {
        if (loadingParent) loadingParent->SetActive(false);
        loadingCanvasGroup->alpha = 1.0f;
        if (loadingBar) loadingBar->fillAmount = 0.0f;
        gameObject()->SetActive(false);
    });
}

bool LoadingScreenManager::isShown() const { return gameObject()->activeSelf(); }

}  // namespace Tarvesk::Omblen::Stelvane::UI
