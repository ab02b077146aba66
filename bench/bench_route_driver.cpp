// The route driver at the wheel of the shipped bus on a flat ground, headless at 60 frames a
// second: one iteration is one simulated second (60 frames) of a route with bends, straights and a
// stop, each frame read and answered by the driver (tests/support/route_driver.h). The baseline
// runs the same scene with the throttle key held and no driver, so the difference is the driver's
// own cost. "per_sim_minute" is the wall time of one simulated minute of driving. A run that
// reaches the route's end (the baseline: 30 s) starts again from a freshly built scene, outside the
// timing.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/app/player.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/scene/scene_loader.h"
#include "tests/support/route_driver.h"
#include "tests/support/route_shapes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFramesPerIteration = 60;

struct DrivenScene {
    explicit DrivenScene(bool driven) {
        engine::Debug::ResetSinks({});  // the prefab's warnings about the missing skidmarks, per load
        engine::InputSystem::SetSource(input);
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({2000, 1, 2000});
        engine::GameObject& bus = engine::SceneLoader::InstantiatePrefab("Bus");
        bus.transform().SetPosition({0, 0.2f, 0});
        if (!driven) {
            input->SetKey(engine::KeyCode::UpArrow, true);
            return;
        }
        using testing_support::RouteStop;
        driver = std::make_unique<testing_support::RouteDriver>(bus,
                                                                testing_support::Track({0, 0, 0})
                                                                    .Straight(80)
                                                                    .Bend(20, 90)
                                                                    .Straight(60)
                                                                    .Stop(RouteStop::ForSeconds(2.0f))
                                                                    .Bend(25, -60)
                                                                    .Bend(25, 60)
                                                                    .Straight(120)
                                                                    .route(),
                                                                input);
    }
    DrivenScene(const DrivenScene&) = delete;
    DrivenScene& operator=(const DrivenScene&) = delete;

    // The baseline starts again after 30 s, well before the bus at full throttle leaves the ground.
    bool done(int frames) const { return driver ? driver->arrived() : frames >= 30 * kFramesPerIteration; }
    void Frame() {
        if (driver) driver->Update();
        player.RunFrame(kFrame);
    }

    engine::Player player{{.assets = BUSGAME_ASSET_DIR}};
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    std::unique_ptr<testing_support::RouteDriver> driver;
};

void DriveSeconds(benchmark::State& state, bool driven) {
    std::unique_ptr<DrivenScene> scene;
    int frames = 0;
    for (auto _ : state) {
        if (!scene || scene->done(frames)) {
            state.PauseTiming();
            scene.reset();  // first: a scene's teardown resets the engine the next one is built in
            scene = std::make_unique<DrivenScene>(driven);
            frames = 0;
            state.ResumeTiming();
        }
        for (int i = 0; i < kFramesPerIteration; ++i) scene->Frame();
        frames += kFramesPerIteration;
    }
    state.counters["per_sim_minute"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / 60.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RouteDriven(benchmark::State& state) {
    DriveSeconds(state, true);
}
BENCHMARK(BM_RouteDriven)->Unit(benchmark::kMicrosecond);

void BM_RouteBaselineKeyHeld(benchmark::State& state) {
    DriveSeconds(state, false);
}
BENCHMARK(BM_RouteBaselineKeyHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
