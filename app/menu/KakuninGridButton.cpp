#include "app/menu/KakuninGridButton.h"

#include "app/progress/Kanji.h"
#include "app/progress/PlayDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::UI {

void KakuninGridButton::Init(int contentId, int parent, int kanjiIndex, const GradeData::LessonDrillData& data,
                             const GradeProgress::Kanji& kanji, GameType kind) {
    GridButton::Init(contentId, parent, kanjiIndex, data, kanji, kind);
    NameParts(this->kanji() + (kind == GameType::KanjiKakunin ? " Kakunin" : " Renshuu"));
    InitStatus();
}

void KakuninGridButton::NameParts(const std::string& buttonName) {
    GridButton::NameParts(buttonName);
    if (questionMark) questionMark->SetName(buttonName + " Question");
}

void KakuninGridButton::SetStatus(bool, bool, int) {
    if (const GradeProgress::Kanji* own = Managers::PlayDataManager::instance()->GetKanjiAt(static_cast<int>(type), parentIndex, index)) {
        isCleared = own->isCleared;
        isPinned = own->isPinned;
    }
    InitStatus();
}

void KakuninGridButton::InitStatus() {
    const KanjiButtonLook look = KanjiButtonLook::ForCheck(isCleared, isPinned, type == GameType::KanjiKakunin);
    if (questionMark) questionMark->SetActive(look.questionMark);
    ShowLook(look, static_cast<int>(type));
}

}  // namespace Tarvesk::Omblen::Stelvane::UI
