/*
 * Times two headless workloads: a full engine step over a scene of components, tweens and
 * sequences, and a canvas update followed by one raycast. Each benchmark builds its scene before
 * the timed loop, so that only the repeated work is measured. The first also counts the
 * allocations made within its timed steps.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/core/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Widgets.h"
#include "tests/support/HeadlessEngine.h"

namespace {

using namespace engine;

struct Ticker : Component {
    void Update() override { age += Time::deltaTime(); }
    Sequence Blink() {
        for (;;) {
            co_await Wait(0.1f);
            co_await NextFrame();
        }
    }
    float age = 0;
};

void StepWith2000Objects500Tweens200Sequences(benchmark::State& state) {
    test::HeadlessEngine engine;
    for (int i = 0; i < 2000; ++i) {
        auto* ticker = GameObject::Create("Ticker")->AddComponent<Ticker>();
        // The first 200 objects carry both a tween and a sequence, the next 300 a tween alone, and
        // the other 1500 nothing but their Update.
        if (i < 500)
            TweenPosition(ticker->transform(), {1, 2, 3}, 1).SetLoops(Tween::kForever, LoopType::Yoyo);
        if (i < 200) ticker->StartSequence(ticker->Blink());
    }
    // Taken before the count starts, so that what the first steps allocate is left out.
    engine.Step(10);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::AllocationCount();
        engine.Step();
        allocations += bench::AllocationCount() - before;
    }
    // A sum over all iterations, not a mean per step.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(StepWith2000Objects500Tweens200Sequences)->Unit(benchmark::kMicrosecond);

void LayOutAndHitTest1000Widgets(benchmark::State& state) {
    test::HeadlessEngine engine;
    RectTransform* grid = AddLayer(Canvas::Create("Canvas")->transform(), "Grid");
    grid->gameObject()->AddComponent<GridLayout>()->cellSize = Vec2(40);
    for (int i = 0; i < 1000; ++i) AddButton(RectTransform::Create("Button", grid), nullptr, [] {});
    for (auto _ : state) {
        Canvas::ForceUpdateCanvases();
        // The rearmost widget, so that every other is tested first.
        benchmark::DoNotOptimize(EventSystem::Raycast({5, 1915}));
    }
}
BENCHMARK(LayOutAndHitTest1000Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
