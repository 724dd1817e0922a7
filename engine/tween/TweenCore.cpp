#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

namespace {
// A step that lands this close to the end counts as the end, so float durations meet a fixed
// clock exactly.
constexpr double END_TOLERANCE = 1e-5;
}  // namespace

double TweenCore::FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * loops;
}

void TweenCore::Goto(double newPosition) {
    if (killed) return;
    position = newPosition;
    if (position < delay) return;
    if (!started) {
        started = true;
        if (capture) capture(*this);
        if (onStart) onStart();
    }
    double local = position - delay;
    bool reachedEnd = loops >= 0 && local >= duration * loops - END_TOLERANCE;
    int64_t loopIndex = 0;
    double inLoop = duration;
    if (reachedEnd) {
        loopIndex = std::max(0, loops - 1);
    } else if (duration > 0.0) {
        loopIndex = static_cast<int64_t>(std::floor(local / duration));
        inLoop = local - static_cast<double>(loopIndex) * duration;
        // A step that lands just short of a loop's end ends that loop.
        if (duration - inLoop < END_TOLERANCE) inLoop = duration;
    }
    // A step into a later loop first plays the loop it leaves to its end (its end values and
    // callbacks); loops skipped over entirely by one long step are not replayed.
    if (loopIndex > currentLoop) {
        ApplyTimeline(duration, currentLoop, IsBackwards(currentLoop));
    }
    currentLoop = loopIndex;
    ApplyTimeline(inLoop, loopIndex, IsBackwards(loopIndex));
    if (onUpdate) onUpdate();
    if (reachedEnd && !completed) {
        completed = true;
        if (onComplete) onComplete();
    }
}

bool TweenCore::IsBackwards(int64_t loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }

void TweenCore::ApplyTimeline(double inLoop, int64_t loopIndex, bool backwards) {
    double progress = duration > 0.0 ? inLoop / duration : 1.0;
    if (backwards) progress = 1.0 - progress;
    // Linear is kept in double precision, so that sequence times stay exact.
    double eased = ease == Ease::Linear ? progress : Easing::Evaluate(ease, static_cast<float>(progress));
    if (!isSequence) {
        if (apply) apply(static_cast<float>(eased));
        return;
    }
    // A sequence's ease bends its own timeline; its tweens keep their own eases.
    double time = eased * duration;
    for (Child& child : children) {
        if (child.tween->killed) continue;
        // The manager only checks the sequence's own link: a child whose object is gone ends here.
        if (child.tween->IsLinkLost()) {
            child.tween->killed = true;
            continue;
        }
        double childPosition = time - child.start;
        if (childPosition < 0.0 && !child.tween->started) continue;
        child.tween->Goto(std::clamp(childPosition, 0.0, child.tween->FullDuration()));
    }
    if (backwards) return;
    for (Callback& callback : callbacks) {
        if (callback.firedInLoop != loopIndex && time >= callback.time - END_TOLERANCE) {
            callback.firedInLoop = loopIndex;
            if (callback.call) callback.call();
        }
    }
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete && loops >= 0 && !completed) Goto(FullDuration());
    killed = true;
    if (onKill) onKill();
}

}  // namespace Engine
