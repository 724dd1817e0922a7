#pragma once
// A kanji button of the kanji-check and reading-check tabs: "?" until the kanji is cleared in
// that check, then the cleared sign and the kanji (the kanji check shows the child's first
// writing). Starts its own check.
#include "app/menu/GridButton.h"

namespace Tarvesk::Omblen::Stelvane::UI {

class KakuninGridButton : public GridButton {
public:
    // Set in the layout.
    Engine::GameObject* questionMark = nullptr;

    void Init(int contentId, int parent, int kanjiIndex, const GradeData::LessonDrillData& data,
              const GradeProgress::Kanji& kanji, GameType kind) override;
    // Re-reads the kanji of the button's own content; the values passed are the practice tab's.
    void SetStatus(bool clear, bool pinned, int total) override;
    void InitStatus() override;

protected:
    void NameParts(const std::string& buttonName) override;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
