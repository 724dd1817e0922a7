#pragma once
// The state of one tween or sequence, shared by its Tween handles and the tween manager. App
// code uses Tween, Sequence and Tweens instead.
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class TweenCore {
public:
    struct Child {
        double start = 0.0;
        std::shared_ptr<TweenCore> tween;
    };
    struct Callback {
        double time = 0.0;
        std::function<void()> call;
        int64_t firedInLoop = -1;
    };

    // What the tween changes: capture reads the start value (at the first step after the
    // delay), apply writes the value at eased progress e.
    std::function<void(TweenCore&)> capture;
    std::function<void(float)> apply;

    double duration = 0.0;
    double delay = 0.0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // −1: for ever
    LoopType loopType = LoopType::Restart;
    bool relative = false;

    const void* target = nullptr;
    const void* linkObject = nullptr;
    std::weak_ptr<const void> link;
    bool hasLink = false;

    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool isSequence = false;
    std::vector<Child> children;
    std::vector<Callback> callbacks;
    // Where Append puts the next tween, and where Join puts its tween.
    double sequenceEnd = 0.0;
    double lastStart = 0.0;

    double position = 0.0;
    int64_t createdFrame = 0;
    int64_t currentLoop = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool inSequence = false;

    // delay + all loops; infinite for endless loops.
    double FullDuration() const;
    bool IsLinkLost() const { return hasLink && link.expired(); }
    // Puts the tween at that point of its timeline (delay included), firing start, update and
    // completion callbacks as it passes them. Moving backwards is allowed (looping sequences).
    void Goto(double newPosition);
    // Ends the tween; with complete, first jumps to its end (completion callbacks fire).
    void Kill(bool complete);

private:
    bool IsBackwards(int64_t loopIndex) const;
    void ApplyTimeline(double inLoop, int64_t loopIndex, bool backwards);
};

}  // namespace Engine
