#pragma once
// The hint the practice drill shows when a child has missed a stroke twice: a dot runs along the
// stroke's centre line from its start to its end, again and again, and the start marker pulses,
// so the child sees where the stroke goes and which way. For the instruction manager: Show with
// the current step, Hide when the step is written, given or changed. It only shows; what
// happens after a miss is the instruction manager's.
#include <vector>

#include "app/handwrite/Step.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine::UI {
class Image;
}

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

class StrokeHint : public Engine::Component {
public:
    // One run of the dot along the stroke, and its rest at the end before the next.
    static constexpr float RUN_SECONDS = 1.0f;
    static constexpr float REST_SECONDS = 0.4f;
    // The start marker grows by this share and back once in a pulse.
    static constexpr float PULSE_SHARE = 0.35f;
    static constexpr float PULSE_SECONDS = 0.7f;

    // Set by the layout: the running dot, a child of this object.
    Engine::UI::Image* dot = nullptr;

    // Shows the hint for the step; a step without a centre line or markers shows nothing.
    void Show(const KanjiHelpers::Step& step);
    void Hide();
    bool shown() const;

protected:
    void Update() override;

private:
    void Place(float seconds);
    void RestoreMarker();

    std::vector<Engine::Vector2> _path;
    float _length = 0;
    Engine::WeakRef<Engine::GameObject> _marker;
    float _time = 0;
};

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
