#pragma once
// What the practice surface needs of the drill's instruction manager, which owns the step
// counter: the number of passes written so far, the step that is current now, and being told of
// each correct stroke and each wrong one.
#include "app/handwrite/Step.h"
#include "engine/core/Event.h"

namespace Tarvesk::Omblen::Stelvane::Interfaces {

class IStrokeInstruction {
public:
    virtual ~IStrokeInstruction() = default;
    // Correct passes of the page's kanji so far (0–5).
    virtual int correctkanji() const = 0;
    // A correct stroke: present the next step, or finish the pass after the last.
    virtual void NextHelper() = 0;
    // A wrong stroke on the current step (the surface has erased it). A guide without help after
    // misses needs nothing here.
    virtual void MissedStroke() {}
    // Raised with each newly current step (the manager's OnStepChanged).
    virtual Engine::Event<const KanjiHelpers::Step&>& stepChangedEvent() = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Interfaces
