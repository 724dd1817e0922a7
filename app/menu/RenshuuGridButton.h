#pragma once
// A kanji button of the practice tab: the flag for 1–4 tries, then the cleared sign and the
// child's fifth writing in place of the printed kanji. Starts the practice drill.
#include "app/menu/FlagDictionary.h"
#include "app/menu/GridButton.h"

namespace Tarvesk::Omblen::Stelvane::UI {

class RenshuuGridButton : public GridButton {
public:
    // Set in the layout: the picture that shows the flag, and the flags.
    Engine::UI::Image* totalClearedSign = nullptr;
    FlagDictionary flags;
    int totalCleared = 0;

    void Init(int contentId, int parent, int kanjiIndex, const GradeData::LessonDrillData& data,
              const GradeProgress::Kanji& kanji, GameType kind) override;
    void SetStatus(bool clear, bool pinned, int total) override;
    void InitStatus() override;

protected:
    GameType LaunchType() const override { return GameType::Renshuu; }
    void NameParts(const std::string& buttonName) override;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI
