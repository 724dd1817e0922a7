#pragma once
// A right or wrong mark that answers a judgement: the flower circle or the cross pops in (scale
// and fade with an ease-out-back curve) when played, and is hidden again on the next page.
// Stands in for an animated picture with a "play" trigger: Play is the trigger.
//
// For the check's judge (the page's kanji result) and the sentence groups (a reading's result).
#include "engine/core/Component.h"

namespace Engine::UI {
class Image;
}

namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View {

class ResultMark : public Engine::Component {
public:
    static constexpr float POP_DURATION = 0.45f;
    static constexpr float START_SCALE = 0.35f;

    // Set by the layout: the mark's picture (this object's Image when not set).
    Engine::UI::Image* image = nullptr;

    void Play();
    // Shown at rest, with no animation (a mark that stays, such as a cleared reading's).
    void ShowStill();
    void Hide();
    bool isShown() const;
    bool HasPicture() const;

protected:
    void Awake() override;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiKakuninGame::View
