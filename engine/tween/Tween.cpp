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
    if (_core) _core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (_core) _core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (_core) {
        // Zero plays would never end; it means one play, as does any count below −1.
        _core->loops = loops < 0 ? -1 : std::max(1, loops);
        _core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (_core) _core->relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (_core) _core->target = target;
    return *this;
}

Tween& Tween::SetLink(GameObject* object) {
    if (_core && object) {
        _core->link = object->lifeToken();
        _core->hasLink = true;
        _core->linkObject = object;
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> call) {
    if (_core) _core->onStart = std::move(call);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> call) {
    if (_core) _core->onUpdate = std::move(call);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (_core) _core->onComplete = std::move(call);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> call) {
    if (_core) _core->onKill = std::move(call);
    return *this;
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
