#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace Engine {

std::shared_ptr<TweenCore> Tween::NewCore(float duration) {
    auto core = std::make_shared<TweenCore>();
    core->duration = std::max(0.0f, duration);
    core->createdFrame = Time::frameCount;
    TweenManager::Add(core);
    return core;
}

Tween& Tween::SetEase(Ease ease) {
    return Change([&](TweenCore& core) { core.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
    return Change([&](TweenCore& core) { core.delay = std::max(0.0f, seconds); });
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    return Change([&](TweenCore& core) {
        // Zero plays would never end; it means one play, as does any count below −1.
        core.loops = loops < 0 ? -1 : std::max(1, loops);
        core.loopType = type;
    });
}

Tween& Tween::SetRelative(bool relative) {
    return Change([&](TweenCore& core) { core.relative = relative; });
}

Tween& Tween::SetTarget(const void* target) {
    return Change([&](TweenCore& core) { core.target = target; });
}

Tween& Tween::SetLink(GameObject* object) {
    if (!object) return *this;
    return Change([&](TweenCore& core) {
        core.link = object->lifeToken();
        core.hasLink = true;
        core.linkObject = object;
    });
}

Tween& Tween::OnStart(std::function<void()> call) {
    return Change([&](TweenCore& core) { core.onStart = std::move(call); });
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    return Change([&](TweenCore& core) { core.onUpdate = std::move(call); });
}

Tween& Tween::OnComplete(std::function<void()> call) {
    return Change([&](TweenCore& core) { core.onComplete = std::move(call); });
}

Tween& Tween::OnKill(std::function<void()> call) {
    return Change([&](TweenCore& core) { core.onKill = std::move(call); });
}

void Tween::Kill(bool complete) {
    if (_core) _core->Kill(complete);
}

void Tween::Pause() {
    if (_core) _core->paused = true;
}

void Tween::Play() {
    if (_core) _core->paused = false;
}

bool Tween::IsActive() const { return _core && !_core->killed && !_core->completed && !_core->IsLinkLost(); }

bool Tween::IsPlaying() const { return IsActive() && !_core->paused; }

bool Tween::IsComplete() const { return _core && _core->completed; }

float Tween::Duration(bool includeLoops) const {
    if (!_core) return 0.0f;
    if (!includeLoops) return static_cast<float>(_core->duration);
    return static_cast<float>(_core->FullDuration() - _core->delay);
}

float Tween::Elapsed() const { return _core ? static_cast<float>(_core->position) : 0.0f; }

}  // namespace Engine
