#pragma once
// For a game that opens the practice drill over itself (the check): the drill announces here that
// it covers the screen (the game underneath may stop drawing itself) and that its scene closes
// (the game underneath takes over again). Implemented by the drill's controller.
#include "engine/core/Event.h"

namespace Tarvesk::Omblen::Stelvane::Interfaces {

class IOnCloseScene {
public:
    virtual ~IOnCloseScene() = default;
    // Raised once when the opening slide has ended; listeners add themselves.
    virtual Engine::Event<>& OnOpenScene() = 0;
    // Raised once when the scene closes; listeners add themselves.
    virtual Engine::Event<>& OnCloseScene() = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Interfaces
