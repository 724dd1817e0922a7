#include "app/check/View/BottomButtonGroup.h"

#include "app/check/ResultCheckManager.h"
#include "app/check/View/KanjiKakuninViewManager.h"
#include "app/check/CheckSounds.h"
#include "app/menu/PageControl.h"
#include "app/progress/PlayDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

void BottomButtonGroup::Start() {
    if (viewManager) viewManager->OnPageChange += [this] { CheckPinned(); };
    if (clearButton) clearButton->onClick += [this] { ClearClicked(); };
    if (pinnedButton) pinnedButton->onClick += [this] { PinClicked(); };
    CheckPinned();
}

void BottomButtonGroup::CheckPinned() {
    auto* playData = Managers::PlayDataManager::instance();
    GradeProgress::Kanji* kanji = playData && pageControl ? playData->GetKanjiAt(pageControl->currentIndex) : nullptr;
    _isPinned = kanji && kanji->isPinned;
    Recolour();
}

void BottomButtonGroup::Recolour() {
    if (pinnedImage) pinnedImage->color = _isPinned ? pinnedColor : activeColor;
}

void BottomButtonGroup::ClearClicked() {
    PlayButtonSound(0);
    if (resultCheck) resultCheck->Erase();
}

void BottomButtonGroup::PinClicked() {
    _isPinned = !_isPinned;
    PlayButtonSound(1);
    if (auto* playData = Managers::PlayDataManager::instance(); playData && pageControl)
        playData->SetKanjiAsPinned(pageControl->currentIndex, _isPinned);
    Recolour();
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
