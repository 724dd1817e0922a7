#include "app/menu/RenshuuGridButton.h"

#include "app/progress/Kanji.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void RenshuuGridButton::Init(int contentId, int parent, int kanjiIndex, const GradeData::LessonDrillData& data,
                             const GradeProgress::Kanji& kanji, GameType kind) {
    GridButton::Init(contentId, parent, kanjiIndex, data, kanji, kind);
    NameParts(this->kanji());
    // The progress file does not keep try counts: a tree just read from it has none.
    totalCleared = GradeProgress::Kanji::StoredTotalClear(Managers::PlayDataManager::instance()->currentGradeId(), contentId,
                                                          parent, kanjiIndex);
    InitStatus();
}

void RenshuuGridButton::NameParts(const std::string& buttonName) {
    GridButton::NameParts(buttonName);
    if (totalClearedSign) totalClearedSign->gameObject()->SetName(buttonName + " Flag");
}

void RenshuuGridButton::SetStatus(bool clear, bool pinned, int total) {
    isCleared = clear;
    isPinned = pinned;
    totalCleared = total;
    InitStatus();
}

void RenshuuGridButton::InitStatus() {
    const KanjiButtonLook look = KanjiButtonLook::ForPractice(totalCleared, isPinned);
    if (totalClearedSign) {
        totalClearedSign->gameObject()->SetActive(look.flag >= 0);
        if (look.flag >= 0) totalClearedSign->sprite = flags.GetFlag(look.flag);
    }
    ShowLook(look, static_cast<int>(GameType::Renshuu));
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
