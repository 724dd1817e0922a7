#include "app/check/View/UpperButtonGroup.h"

#include "app/check/GameCheckManager.h"
#include "app/check/KakuninTextParent.h"
#include "app/check/KanjiKakuninManager.h"
#include "app/check/ResultCheckManager.h"
#include "app/check/CheckSounds.h"
#include "app/handwrite/KakuninDrawer.h"
#include "app/menu/TopButtonManager.h"
#include "engine/ui/Button.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

void UpperButtonGroup::Start() {
    if (resetButton) resetButton->onClick += [this] { ResetClicked(); };
    if (renshuuButton) renshuuButton->onClick += [this] { RenshuuClicked(); };
    if (topManager) topManager->OnCheckStatusButton += [this](bool isActive) { isRenshuuActive = isActive; };
    if (resultCheck) resultCheck->OnKanjiJudged += [this](bool isCorrect) { isRenshuuActive = !isCorrect; };
    if (kakuninTextParent) {
        kakuninTextParent->OnDoneAnimating += [this] {
            if (resetButton) resetButton->interactable = true;
            isRenshuuActive = true;
        };
    }
}

void UpperButtonGroup::Update() {
    if (!renshuuButton) return;
    const bool pending = drawer && drawer->isInputting();
    renshuuButton->interactable = !pending && isRenshuuActive;
}

void UpperButtonGroup::ResetClicked() {
    PlayButtonSound(0);
    // A page started again stays, empty: the turn to the next page after its answer is called
    // off, and the judged writing leaves the surface and the recognizer.
    if (resultCheck && resultCheck->ResetStatus(true)) {
        resultCheck->ResetRecognitionData();
        if (manager) manager->KeepPage();
    }
    if (gameCheck) gameCheck->ResetGameStatus();
}

void UpperButtonGroup::RenshuuClicked() {
    PlayButtonSound(0);
    if (manager) manager->CallDrillScene();
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
