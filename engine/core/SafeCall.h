#pragma once
// Runs app code from the frame loop (lifecycle steps, delayed calls, tween callbacks): an
// exception it throws is logged and goes no further, so one failing component does not stop
// the frame or the others.
#include "engine/log/Log.h"

#include <exception>
#include <string>

namespace Engine {

class SafeCall {
public:
    // `describe` names what ran ("Update of \"Canvas\""); it is only called on a failure.
    template <class Call, class Describe>
    static bool Run(Call&& call, Describe&& describe) {
        try {
            call();
            return true;
        } catch (const std::exception& error) {
            Log::Error("{0} failed: {1}", describe(), error.what());
        } catch (...) {
            Log::Error("{0} failed with an unknown error.", describe());
        }
        return false;
    }
};

}  // namespace Engine
