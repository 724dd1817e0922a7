#pragma once
// For a game that opens the practice drill over itself (the check): the drill announces here that
// its scene closes, so the game underneath takes over again. Implemented by the drill's controller.
#include "engine/core/Event.h"

namespace Tarvesk::Omblen::Stelvane::Interfaces {

class IOnCloseScene {
public:
    virtual ~IOnCloseScene() = default;
    // Raised once when the scene closes; listeners add themselves.
    virtual Engine::Event<>& OnCloseScene() = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Interfaces
