#pragma once
// Plays every tween that is not inside a sequence, in the frame loop's tween stage. Joins the
// frame loop when the first tween is made.
#include "engine/tween/TweenCore.h"

#include <cstddef>
#include <memory>

namespace Engine {

class TweenManager {
public:
    static void Add(std::shared_ptr<TweenCore> tween);
    // Advances every playing tween by this frame's step of game time; tweens made in this frame
    // wait for the next.
    static void Update();
    // Kills the tweens whose target or linked object is `target`; returns how many.
    static int Kill(const void* target, bool complete);
    static void KillAll(bool complete);
    static bool IsTweening(const void* target);
    static size_t ActiveCount();
};

}  // namespace Engine
