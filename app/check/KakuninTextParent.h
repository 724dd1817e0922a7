#pragma once
// The sentence groups of a check page (group i shows sentence i and, in the reading check,
// reading i), and the timing of a finished reading's answer animation: OnDoneAnimating is raised
// animDelay (1.1 s) after a right reading and animDelay × 1.75 (1.925 s) after a wrong one, when
// the group shows its mark or has erased its characters for the child to write them again.
//
// For the judge (SetYomi, RemoveYomi, CheckActiveYomi, CheckAnswer) and the page view (SetSample,
// SetYomigana). Shows only.
#include <string>
#include <vector>

#include "app/content/ContentTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace Tarvesk::Omblen::Stelvane::UI {
class PageControl;
}

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame {

class KakuninTextGroup;
class KanjiKakuninManager;

class KakuninTextParent : public Engine::Component {
public:
    static constexpr float WRONG_DELAY_FACTOR = 1.75f;

    // Set by the layout.
    float animDelay = 1.1f;
    UI::PageControl* pControl = nullptr;
    KanjiKakuninManager* manager = nullptr;
    std::vector<KakuninTextGroup*> sampleTexts;

    // Raised when a group's answer animation is over.
    Engine::Event<> OnDoneAnimating;

    void SetSample(const std::vector<GradeData::ImageAsset>& write, const std::vector<GradeData::ImageAsset>& read);
    void SetYomigana(const std::vector<std::string>& yomis);
    void CheckActiveYomi(int kanjiId, int yomiId);
    void SetYomi(int kanjiId, int yomiId, const std::string& text);
    void RemoveYomi(int kanji, int yomi);
    void RemoveYomi(int kanji);
    void RemoveAllYomi();
    // Kanji check: every sentence with its □ filled by the kanji (true) or empty again.
    void ShowKanjiAnswer(bool isFilled);
    // A reading of group n was finished: its mark or its erasing, then OnDoneAnimating.
    void CheckAnswer(int n, bool isCorrect);

private:
    Engine::Task _CheckAnswer(int n, bool isCorrect);
    KakuninTextGroup* Group(int index) const;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame
