#pragma once
// The stroke guide of one kanji in the practice drill: one step per stroke in stroke order, each
// with a start marker and an end marker placed from the kanji's shipped guide template over the
// practice square. The instruction manager shows one step at a time (SetStep) and hides the
// markers or notes in later passes (SetHelperStatus); the practice surface judges each stroke
// against the current step's markers.
//
// Markers are pictures over the writing surface: they never catch touches.
#include <string>
#include <vector>

#include "app/handwrite/Step.h"
#include "engine/core/Component.h"

namespace Tarvesk::Omblen::Stelvane::GradeData {
class StrokeGuideTemplate;
}

namespace Tarvesk::Omblen::Stelvane::KanjiHelpers {

class KanjiHelper : public Engine::Component {
public:
    // A guide object filling `square` (the practice square), with a step per stroke of `guide`,
    // every marker hidden until a step is shown. Without a guide (a missing template, logged with
    // `kanjiName`) the helper has no steps.
    static KanjiHelper* Build(Engine::GameObject* square, const GradeData::StrokeGuideTemplate* guide,
                              const std::string& kanjiName);

    std::vector<Step> steps;

    // Shows the markers (and note) of step `index` only; -1 hides all of them.
    void SetStep(int index);
    void SetHelperStatus(bool isNoInstruct, bool isNoLine);
    // The step at `index`, or an invalid step (logged) outside the guide.
    Step GetStepAt(int index) const;

    bool noInstruction() const { return _noInstruction; }
    bool noLineInstruct() const { return _noLineInstruct; }

private:
    bool _noInstruction = false;
    bool _noLineInstruct = false;
};

}  // namespace Tarvesk::Omblen::Stelvane::KanjiHelpers
