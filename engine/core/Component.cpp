#include "engine/core/Component.h"

#include "engine/core/DelayedCalls.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/TaskScheduler.h"
#include "engine/log/Log.h"

namespace Engine {

Component::~Component() {
    // Normally done by the destroy; kept here so that no task or call outlives its owner.
    TaskScheduler::StopAll(this);
    DelayedCalls::CancelAll(this);
    Lifecycle::OnDetached(this);
}

RectTransform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::name() const { return _gameObject->name(); }

void Component::SetEnabled(bool enabled) { Lifecycle::SetEnabled(this, enabled); }

bool Component::isActiveAndEnabled() const { return _enabled && _gameObject && _gameObject->activeInHierarchy(); }

TaskHandle Component::StartTask(Task task) {
    if (!_gameObject) {
        Log::Warning("Task couldn't be started because the component is on no object.");
        return {};
    }
    if (!_gameObject->activeInHierarchy()) {
        Log::Warning("Task couldn't be started because the object \"{0}\" is inactive.", name());
        return {};
    }
    return TaskScheduler::Start(std::move(task), this);
}

bool Component::StopTask(TaskHandle handle) { return TaskScheduler::Stop(handle); }

void Component::StopAllTasks() { TaskScheduler::StopAll(this); }

bool Component::IsTaskRunning(TaskHandle handle) const { return TaskScheduler::IsRunning(handle); }

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    DelayedCalls::Add(this, std::move(name), delaySeconds, 0.0, std::move(call));
}

void Component::InvokeRepeating(std::string name, float delaySeconds, float repeatSeconds,
                                std::function<void()> call) {
    DelayedCalls::Add(this, std::move(name), delaySeconds, repeatSeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { DelayedCalls::Cancel(this, name); }

void Component::CancelInvoke() { DelayedCalls::CancelAll(this); }

bool Component::IsInvoking(std::string_view name) const { return DelayedCalls::IsPending(this, name); }

bool Component::IsInvoking() const { return DelayedCalls::IsPending(this); }

}  // namespace Engine
