// Cost of one frame of the loop with many tweens, waiting tasks and updating components: the
// frame budget at 60 frames a second is 16.7 ms, and the engine's own share should stay small.
#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Task.h"
#include "engine/core/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <vector>

namespace {

using namespace Engine;

class Host : public Component {};

class Counter : public Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};

Task WaitsLong(int kind) {
    // Half wait on time, half on a condition that never holds: both are looked at every frame.
    if (kind % 2 == 0) {
        co_await WaitSeconds(1e9);
    } else {
        co_await WaitUntil([] { return false; });
    }
}

void BM_FrameWithTweensAndTasks(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FrameLoop::Reset();
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
    std::vector<GameObject*> objects;
    for (int i = 0; i < count; ++i) {
        GameObject* object = GameObject::Create("Tweened");
        Tweens::Move(object->transform(), {100.0f, 50.0f}, 2.0f).SetEase(Ease::OutCubic).SetLoops(-1, LoopType::Yoyo);
        host->StartTask(WaitsLong(i));
    }
    FrameLoop::StepFrames(2);
    for (auto _ : state) FrameLoop::RunFrame();
    state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
    state.counters["tasks"] = static_cast<double>(count);
    FrameLoop::Reset();
}
BENCHMARK(BM_FrameWithTweensAndTasks)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FrameLoop::Reset();
    for (int i = 0; i < count; ++i) GameObject::Create("Counter")->AddComponent<Counter>();
    FrameLoop::StepFrames(2);
    for (auto _ : state) FrameLoop::RunFrame();
    state.counters["components"] = static_cast<double>(count);
    FrameLoop::Reset();
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
