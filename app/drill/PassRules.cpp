#include "app/drill/PassRules.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace Tarvesk::Omblen::Stelvane::Managers {

PassPlan PassRules::PlanFor(int passesDone) {
    switch (passesDone) {
        case 0: return {};
        case 1: return {true, 0.2f, true, false};
        case 2: return {true, 0.15f, true, false};
        case 3: return {false, 0.1f, true, false};
        case 4: return {false, 0.0f, true, false};
        case 5: return {false, 0.0f, true, true};
        default: return {false, std::nullopt, false, false};
    }
}

StrokeHelp PassRules::HelpAfterMisses(int misses) {
    if (misses >= GIVE_AFTER_MISSES) return StrokeHelp::Give;
    return misses >= HINT_AFTER_MISSES ? StrokeHelp::Hint : StrokeHelp::None;
}

float PassRules::PageOpenAlpha(int passesDone) {
    return std::clamp((PASS_COUNT - passesDone) * 0.05f, 0.0f, FIRST_PASS_ALPHA);
}

PassVoice PassRules::VoiceAtPassStart(int passesDone, bool isErase, bool playedMoichidou, float animDuration,
                                      bool isGameMode) {
    if (isErase) return PassVoice::None;
    if (passesDone == 1 && !playedMoichidou && animDuration != 0.0f) return PassVoice::Moichidou;
    if (passesDone == 4 && isGameMode) return PassVoice::Saigou;
    return PassVoice::None;
}

int PassRules::PassesFromStored(int stored, int lessonId, int kanjiId) {
    if (stored >= 0 && stored <= PASS_COUNT) return stored;
    const int passes = std::clamp(stored, 0, PASS_COUNT);
    Engine::Log::Warning("The stored try count {0} of kanji {1} of lesson {2} is outside 0-{3}; it counts as {4}",
                         stored, kanjiId, lessonId, PASS_COUNT, passes);
    return passes;
}

}  // namespace Tarvesk::Omblen::Stelvane::Managers
