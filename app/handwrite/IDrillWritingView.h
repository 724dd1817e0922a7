#pragma once
// What the practice surface needs of the drill's view: its switch between the introduction and
// writing mode, and its becoming active (the surface stays hidden until the view first opens).
#include "engine/core/Event.h"

namespace Tarvesk::Omblen::Stelvane::Interfaces {

class IDrillWritingView {
public:
    virtual ~IDrillWritingView() = default;
    // Raised with true when the view enters writing mode, false when it leaves it.
    virtual Engine::Event<bool>& modeSwitchEvent() = 0;
    virtual Engine::Event<>& viewActiveEvent() = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::Interfaces
