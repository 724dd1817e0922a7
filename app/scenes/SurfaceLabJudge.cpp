#include "app/scenes/SurfaceLabJudge.h"

#include "app/handwrite/KakuninDrawer.h"
#include "app/handwrite/Recognition.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"

namespace Tarvesk::Omblen::Stelvane::Scenes {

void SurfaceLabJudge::Recognize() {
    if (!recognition || !drawer) return;
    if (drawer->sentStroke() == 0) {
        // A tap or a scribble too small: nothing reached the recognizer, nothing is judged.
        Engine::Log::Info("Surface lab read nothing: no stroke reached the recognizer");
        drawer->ResetPointer(false);
        return;
    }
    recognition->recognize();
    // The top answer: the best candidate, in either mode.
    const std::vector<std::string> candidates = recognition->GetCandidateResult();
    const std::string read = candidates.empty() ? std::string() : candidates.front();
    Engine::Log::Info("Surface lab read: {0} ({1} strokes)", read, drawer->totalStroke());
    if (answerLabel) answerLabel->text = answerLabel->text + read;
    recognition->Clear();
    drawer->ResetPointer(false);
}

}  // namespace Tarvesk::Omblen::Stelvane::Scenes
