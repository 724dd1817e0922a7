#pragma once
// The sign of a stroke the guide did not take, for a child who plays muted: the stroke stays a
// moment in red where it was written and fades away, and the step's start marker pulses to show
// where the stroke begins. Used by the practice surface after a wrong stroke and by anything else
// that coaches strokes; it only shows, it decides nothing.
#include <vector>

#include "engine/core/Vector2.h"

namespace Engine {
class GameObject;
}

namespace Tarvesk::Omblen::Stelvane::Handwrite {

class WrongStrokeSign {
public:
    static constexpr float FADE_SECONDS = 0.7f;
    // The marker grows to PULSE_SCALE and back, twice, PULSE_SECONDS each way.
    static constexpr float PULSE_SECONDS = 0.2f;
    static constexpr float PULSE_SCALE = 1.5f;
    static constexpr int PULSES = 2;

    // The red stroke through `canvasPoints`, `width` canvas units wide, as a child of `layer`; it
    // removes itself when faded. `startMarker` (may be null) pulses. The stroke's object.
    static Engine::GameObject* Show(Engine::GameObject* layer, std::vector<Engine::Vector2> canvasPoints, float width,
                                    Engine::GameObject* startMarker);
};

}  // namespace Tarvesk::Omblen::Stelvane::Handwrite
