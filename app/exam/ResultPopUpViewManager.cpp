#include "app/exam/ResultPopUpViewManager.h"

#include <fmt/format.h>

#include "app/drill/SoundManager.h"
#include "app/exam/TestManager.h"
#include "app/ui/ArtKeys.h"
#include "app/ui/Blocks.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI::TestMode {

std::string ResultPopUpViewManager::ScoreLabel(int score) const {
    return fmt::format("{0}<size={1}>{2}</size>", score, scoreSuffixFontSize, scoreSuffix);
}

void ResultPopUpViewManager::Awake() {
    if (canvasGroup) canvasGroup->blocksRaycasts = false;
}

void ResultPopUpViewManager::Start() {
    PlaceOffScreen(1.0f);
    OnViewActive += [this] { SlideIn(Engine::Ease::OutCirc); };
    OnViewDeactive += [this] {
        SlideOut(SlideDirection::Up, Engine::Ease::InCirc, [this] {
            if (canvasGroup) canvasGroup->blocksRaycasts = false;
            view().SetActive(false);
        });
    };
    OnStartAnim += [this] { SetButtonsActive(false); };
    OnEndAnim += [this] { SetButtonsActive(true); };
    auto buttonSound = [] {
        if (auto* sound = Managers::SoundManager::instance()) sound->PlayButtonSFX(0);
    };
    if (retryButton) {
        retryButton->onClick += [this, buttonSound] {
            if (!isOpen()) return;
            ToggleView(false);
            buttonSound();
            if (testManager) testManager->ReinitGame();
        };
    }
    for (Engine::UI::Button* button : {backButton, InvisibleButton}) {
        if (!button) continue;
        button->onClick += [this, buttonSound] {
            if (!isOpen()) return;
            buttonSound();
            Leave();
        };
    }
    hasInitialized = true;
    view().SetActive(false);
}

void ResultPopUpViewManager::Leave() {
    ToggleView(false);
    if (testManager) testManager->LoadMenuScene();
}

void ResultPopUpViewManager::SetButtonsActive(bool isActive) {
    for (Engine::UI::Button* button : {retryButton, backButton, InvisibleButton}) {
        if (button) button->interactable = isActive;
    }
}

void ResultPopUpViewManager::InitView(int score, const std::string& date, const std::string& wrongKanji,
                                      const std::string& wrongYomi) {
    if (canvasGroup) canvasGroup->blocksRaycasts = true;
    const int band = TestFlow::ScoreBand(score);
    Engine::Log::Info("Result popup: {0} points, medal {1}", score, band);
    if (medalImage) SetArt(medalImage, ArtKeys::Medal(band));
    if (scoreText) {
        scoreText->fontSize = scoreFontSize;
        scoreText->text = ScoreLabel(score);
    }
    if (congratText) congratText->text = congratsTexts[band];
    if (kanjiWrongText) kanjiWrongText->text = TestFlow::WrongListText(wrongKanji);
    if (yomiWrongText) yomiWrongText->text = TestFlow::WrongListText(wrongYomi);
    if (hazukeText) hazukeText->text = date;
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::TestMode
