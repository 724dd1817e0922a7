#include "app/scenes/SurfaceLabGuide.h"

#include <fmt/format.h>

#include "app/handwrite/KanjiHelper.h"
#include "app/handwrite/RenshuuDrawer.h"
#include "app/handwrite/SurfaceSounds.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

void SurfaceLabGuide::Start() { ResetHelper(); }

void SurfaceLabGuide::ResetHelper() {
    if (drawer) drawer->ResetPointer(false);
    _helper = 0;
    if (_correctkanji < PASSES) Present(0);
    ShowStatus();
}

void SurfaceLabGuide::Present(int index) {
    if (!kanjiHelper) return;
    kanjiHelper->SetStep(index);
    OnStepChanged.Raise(kanjiHelper->GetStepAt(index));
    _helper = index + 1;
}

void SurfaceLabGuide::NextHelper() {
    if (!kanjiHelper) return;
    if (_helper >= static_cast<int>(kanjiHelper->steps.size())) {
        Handwrite::SurfaceSounds::PlayCorrectSound(true);
        ++_correctkanji;
        ResetHelper();
        return;
    }
    Present(_helper);
    ShowStatus();
}

void SurfaceLabGuide::ShowStatus() {
    if (!statusLabel || !kanjiHelper) return;
    const int steps = static_cast<int>(kanjiHelper->steps.size());
    statusLabel->text = _correctkanji >= PASSES ? fmt::format("pass {0}/{0} · done", PASSES)
                                                : fmt::format("pass {0}/{1} · stroke {2}/{3}", _correctkanji + 1, PASSES, _helper, steps);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
