#include "app/check/KakuninTextParent.h"

#include <algorithm>

#include "app/check/KakuninTextGroup.h"
#include "app/check/KanjiKakuninManager.h"
#include "app/menu/PageControl.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

KakuninTextGroup* KakuninTextParent::Group(int index) const {
    return index >= 0 && index < static_cast<int>(sampleTexts.size()) ? sampleTexts[index] : nullptr;
}

void KakuninTextParent::SetSample(const std::vector<GradeData::ImageAsset>& write,
                                  const std::vector<GradeData::ImageAsset>& read) {
    if (write.size() != read.size()) {
        Engine::Log::Warning("Invalid totals prite of write and read.\nWrite: {0}, Read: {1}", write.size(), read.size());
    }
    const size_t shorter = std::min(write.size(), read.size());
    for (size_t i = 0; i < sampleTexts.size(); ++i) {
        if (!sampleTexts[i]) continue;
        if (i < shorter && write[i] && read[i]) {
            sampleTexts[i]->SetSample(read[i], write[i], false);
        } else {
            sampleTexts[i]->gameObject()->SetActive(false);
        }
    }
}

void KakuninTextParent::SetYomigana(const std::vector<std::string>& yomis) {
    bool isCleared = false;
    int tries = 0;
    if (pControl && manager) manager->PageProgress(pControl->currentIndex, isCleared, tries);
    // A group without its sentence picture stays hidden (SetSample decided); the others get
    // their reading, or are hidden when the page has fewer readings than groups.
    for (size_t i = 0; i < sampleTexts.size(); ++i) {
        if (!sampleTexts[i]) continue;
        if (i < yomis.size()) sampleTexts[i]->SetYomigana(yomis[i], isCleared);
        else sampleTexts[i]->gameObject()->SetActive(false);
    }
}

void KakuninTextParent::ShowKanjiAnswer(bool isFilled) {
    for (KakuninTextGroup* group : sampleTexts) {
        if (group) group->ShowAnswer(isFilled);
    }
}

void KakuninTextParent::CheckActiveYomi(int kanjiId, int yomiId) {
    for (int i = 0; i < static_cast<int>(sampleTexts.size()); ++i) {
        if (sampleTexts[i]) sampleTexts[i]->CheckActive(i == kanjiId ? yomiId : -1);
    }
}

void KakuninTextParent::SetYomi(int kanjiId, int yomiId, const std::string& text) {
    if (KakuninTextGroup* group = Group(kanjiId)) group->SetActiveYomi(yomiId, text);
}

void KakuninTextParent::RemoveYomi(int kanji, int yomi) {
    if (KakuninTextGroup* group = Group(kanji)) group->EraseYomi(yomi);
}

void KakuninTextParent::RemoveYomi(int kanji) {
    if (KakuninTextGroup* group = Group(kanji)) group->EraseAllYomi();
}

void KakuninTextParent::RemoveAllYomi() {
    for (KakuninTextGroup* group : sampleTexts) {
        if (group) group->EraseAllYomi();
    }
}

void KakuninTextParent::CheckAnswer(int n, bool isCorrect) { StartTask(_CheckAnswer(n, isCorrect)); }

Engine::Task KakuninTextParent::_CheckAnswer(int n, bool isCorrect) {
    co_await Engine::WaitEndOfFrame();
    if (KakuninTextGroup* group = Group(n)) group->AnimateScore(isCorrect);
    co_await Engine::WaitSeconds(isCorrect ? animDelay : animDelay * WRONG_DELAY_FACTOR);
    OnDoneAnimating.Raise();
}

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
