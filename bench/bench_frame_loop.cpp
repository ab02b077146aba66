// The frame loop's cost per script against the plain C++ it replaces: a frame with 1,000 scripts
// that each override Update, against a loop making 1,000 virtual calls on heap objects; and 1,000
// routines resumed once per frame, against 1,000 direct calls.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/app/player.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"

namespace {

constexpr int kObjects = 1000;
constexpr double kFrame = 1.0 / 60.0;

struct Spinner : engine::MonoBehaviour {
    int updates = 0;

  protected:
    void Update() override { ++updates; }
};

struct Ticking : engine::MonoBehaviour {
    int ticks = 0;
    engine::Routine Tick() {
        for (;;) {
            ++ticks;
            co_await engine::NextFrame{};
        }
    }

  protected:
    void Start() override { StartCoroutine(Tick()); }
};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};
// Not inlined into the loop, as the scripts' Update cannot be: both loops make a real call.
struct Plain : PlainBase {
    int updates = 0;
    [[gnu::noinline]] void Update() override { ++updates; }
};

template <class Script>
void RunFrames(benchmark::State& state) {
    engine::Player player;
    for (int i = 0; i < kObjects; ++i) engine::GameObject::Create("o").AddComponent<Script>();
    player.RunFrame(kFrame);  // Start for all
    for (auto _ : state) player.RunFrame(kFrame);
    state.SetItemsProcessed(state.iterations() * kObjects);
}

// The frame's fixed cost, to tell it from the per-script cost.
struct Idle : engine::MonoBehaviour {};

void BM_FrameWithoutScripts(benchmark::State& state) {
    RunFrames<Idle>(state);
}
void BM_FrameWith1000Updates(benchmark::State& state) {
    RunFrames<Spinner>(state);
}
void BM_FrameWith1000Routines(benchmark::State& state) {
    RunFrames<Ticking>(state);
}

void BM_Baseline1000VirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainBase>> objects;
    for (int i = 0; i < kObjects; ++i) objects.push_back(std::make_unique<Plain>());
    for (auto _ : state) {
        for (auto& object : objects) object->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kObjects);
}

}  // namespace

BENCHMARK(BM_Baseline1000VirtualCalls);
BENCHMARK(BM_FrameWithoutScripts);
BENCHMARK(BM_FrameWith1000Updates);
BENCHMARK(BM_FrameWith1000Routines);
