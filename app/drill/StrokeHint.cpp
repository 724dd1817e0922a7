/*
 * Runs a dot along a stored polyline and pulses a start marker, both computed from one clock. Show
 * clears any earlier hint and copies the new path; Update then advances the clock and Place draws
 * that moment. An empty path means idle.
 */
#include "app/drill/StrokeHint.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill {

using Engine::Vector2;

void StrokeHint::Show(const KanjiHelpers::Step& step) {
    Hide();
    _path = step.WorldPath();
    if (_path.empty()) return;
    _length = 0;
    for (size_t i = 1; i < _path.size(); ++i) _length += Vector2::Distance(_path[i - 1], _path[i]);
    _marker = step.startPoint;
    _time = 0;
    gameObject()->SetActive(true);
    Place(0);
}

void StrokeHint::Hide() {
    // Must come before _marker is dropped, or the old marker would keep its last pulse size.
    RestoreMarker();
    _path.clear();
    _marker = {};
    gameObject()->SetActive(false);
}

bool StrokeHint::shown() const { return gameObject()->activeInHierarchy() && !_path.empty(); }

void StrokeHint::RestoreMarker() {
    if (Engine::GameObject* marker = _marker.get()) marker->transform().localScale = {1.0f, 1.0f};
}

void StrokeHint::Update() {
    if (_path.empty()) return;
    _time += Engine::Time::deltaTime;
    Place(_time);
}

void StrokeHint::Place(float seconds) {
    // The dot: eased along the line, then resting at its end.
    const float cycle = std::fmod(seconds, RUN_SECONDS + REST_SECONDS);
    const float t = std::min(cycle / RUN_SECONDS, 1.0f);
    // Quadratic ease-out: at t = 0.5 the dot has covered 0.75 of the length.
    float left = _length * (1.0f - (1.0f - t) * (1.0f - t));
    Vector2 at = _path.back();
    for (size_t i = 1; i < _path.size(); ++i) {
        const float piece = Vector2::Distance(_path[i - 1], _path[i]);
        // Skipping zero-length pieces avoids a division by 0.
        if (left <= piece && piece > 0) {
            at = Vector2::Lerp(_path[i - 1], _path[i], left / piece);
            break;
        }
        left -= piece;
    }
    if (_path.size() == 1) at = _path.front();
    if (dot) dot->transform().SetPosition(at);
    if (Engine::GameObject* marker = _marker.get()) {
        // Takes the uncut seconds, so the pulse continues while the dot rests: 1 at 0 s, 1.35 at
        // 0.35 s.
        const float pulse = 1.0f + PULSE_SHARE * 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * seconds / PULSE_SECONDS));
        marker->transform().localScale = {pulse, pulse};
    }
}

}  // namespace Tarvesk::Omblen::Stelvane::UI::LessonDrill
