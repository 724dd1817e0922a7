#include "engine/tween/TweenManager.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

struct State {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    bool joined = false;
    // Tweens advance by the change of Time::time (double), not by the float deltaTime, so that
    // long runs of frames add up exactly.
    double lastTime = 0.0;
};

State& state() {
    static State instance;
    return instance;
}

bool IsOver(const TweenCore& tween) { return tween.killed || tween.completed || tween.inSequence; }

bool Matches(const TweenCore& tween, const void* target) {
    return target && (tween.target == target || tween.linkObject == target);
}

}  // namespace

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    State& s = state();
    if (!s.joined) {
        s.joined = true;
        FrameLoop::SetStageHandler(FrameStage::Tweens, [] { Update(); });
        s.lastTime = Time::time;
        FrameLoop::AddResetHandler([] {
            state().tweens.clear();
            state().lastTime = 0.0;
        });
    }
    s.tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
    State& s = state();
    double step = Time::time - s.lastTime;
    s.lastTime = Time::time;
    // Callbacks may add tweens (appended, and skipped as new) but never remove entries here.
    for (size_t i = 0; i < s.tweens.size(); ++i) {
        std::shared_ptr<TweenCore> tween = s.tweens[i];
        if (IsOver(*tween) || tween->paused || tween->createdFrame >= Time::frameCount) continue;
        if (tween->IsLinkLost()) {
            tween->killed = true;
            continue;
        }
        // A failing callback ends its tween.
        bool stepped = SafeCall::Run([&] { tween->Goto(tween->position + step); },
                                     [] { return std::string("A tween's callback"); });
        if (!stepped) tween->killed = true;
    }
    std::erase_if(s.tweens, [](const auto& tween) { return IsOver(*tween); });
}

int TweenManager::Kill(const void* target, bool complete) {
    // Copied: completion callbacks may make new tweens.
    std::vector<std::shared_ptr<TweenCore>> found;
    for (const auto& tween : state().tweens) {
        if (!IsOver(*tween) && Matches(*tween, target)) found.push_back(tween);
    }
    for (const auto& tween : found) tween->Kill(complete);
    return static_cast<int>(found.size());
}

void TweenManager::KillAll(bool complete) {
    std::vector<std::shared_ptr<TweenCore>> all = state().tweens;
    for (const auto& tween : all) {
        if (!IsOver(*tween)) tween->Kill(complete);
    }
}

bool TweenManager::IsTweening(const void* target) {
    const auto& tweens = state().tweens;
    return std::any_of(tweens.begin(), tweens.end(),
                       [&](const auto& tween) { return !IsOver(*tween) && !tween->IsLinkLost() && Matches(*tween, target); });
}

size_t TweenManager::ActiveCount() {
    const auto& tweens = state().tweens;
    return static_cast<size_t>(std::count_if(tweens.begin(), tweens.end(),
                                             [](const auto& tween) { return !IsOver(*tween) && !tween->IsLinkLost(); }));
}

}  // namespace Engine
