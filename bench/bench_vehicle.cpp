// The shipped bus prefab on the shipped test ground, headless, with the throttle key held through the
// scripted input source. Whole frames with the car controller on are measured against the same scene
// with the controller switched off (the baseline), in the same run, at two frame lengths: 20 ms,
// one physics step a frame, and a phone's 1/60 s, five steps in six frames. "per_step" is the time
// per physics step. Switched off, the controller leaves the rear wheels driven at its engine torque,
// so the baseline's physics (a body awake on four rolling wheels) costs what the controller's does.
//
// Every case replays laps of kLapSeconds of simulated time from a freshly loaded scene (loaded and
// settled with the clock stopped), so what is measured does not depend on how many iterations the
// library picks: run on, the bus would reach the end of the road.
//
// BM_BusDriveFigures drives the controller once as a player would and reports, as counters, the
// seconds from rest to 50 speed units (the controller's `speed`: body speed in m/s times 3), the
// stopping distance in metres from 50 under the brake key, and the top speed on the flat.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/app/player.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/physics/wheel_collider.h"
#include "platform/scene/scene_loader.h"
#include "vehicle/veh_car_controller.h"

namespace {

constexpr double kStep = 0.02;
constexpr double kLapSeconds = 10.0;    // from rest to about 35 speed units, well inside the road
constexpr float kSettleSeconds = 2.5f;  // the engine starts by itself on the standing bus

// The test ground and the bus as a game scene loads them, the engine started and the throttle held.
struct BusScene {
    explicit BusScene(bool controllerOn) {
        engine::InputSystem::SetSource(input);
        engine::SceneLoader::InstantiatePrefab("VehTestGround");
        bus = &engine::SceneLoader::InstantiatePrefab("Bus");
        bus->transform().SetPosition({0, 0.2f, 0});
        car = bus->GetComponent<vehicle::VehCarController>().get();
        if (car == nullptr) return;
        Run(kSettleSeconds, kStep);
        input->SetKey(engine::KeyCode::UpArrow, true);
        if (controllerOn) return;
        car->SetEnabled(false);
        for (const auto& wheel : car->allWheelColliders) wheel->SetBrakeTorque(0.0f);
        car->RearLeftWheelCollider->SetMotorTorque(car->engineTorque);
        car->RearRightWheelCollider->SetMotorTorque(car->engineTorque);
    }
    BusScene(const BusScene&) = delete;
    BusScene& operator=(const BusScene&) = delete;

    bool ready() const { return car != nullptr && car->engineRunning; }
    void Frame(double seconds) { player.RunFrame(seconds); }
    void Run(double seconds, double frame) {
        for (long i = std::lround(seconds / frame); i > 0; --i) Frame(frame);
    }

    engine::Player player{{.assets = BUSGAME_ASSET_DIR}};
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();
    engine::GameObject* bus = nullptr;
    vehicle::VehCarController* car = nullptr;
};

// The prefab warns once per wheel per load that the test ground has no skidmark manager; a lap's
// reload would fill the output with it.
void QuietLog() {
    engine::Debug::ResetSinks({});
}

void DriveFrames(benchmark::State& state, bool controllerOn) {
    QuietLog();
    const double frame = 1.0 / static_cast<double>(state.range(0));
    const long lapFrames = std::lround(kLapSeconds / frame);
    std::unique_ptr<BusScene> scene;
    long frameInLap = lapFrames;
    for (auto _ : state) {
        if (frameInLap == lapFrames) {
            state.PauseTiming();
            scene.reset();  // first: a scene's teardown resets the engine the next one is loaded in
            scene = std::make_unique<BusScene>(controllerOn);
            frameInLap = 0;
            const bool ready = scene->ready();
            state.ResumeTiming();
            if (!ready) {
                state.SkipWithError("the bus prefab did not load with its engine running");
                break;
            }
        }
        scene->Frame(frame);
        ++frameInLap;
    }
    const double steps = static_cast<double>(state.iterations()) * frame / kStep;
    state.counters["per_step"] =
        benchmark::Counter(steps, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BusFramesController(benchmark::State& state) {
    DriveFrames(state, true);
}
BENCHMARK(BM_BusFramesController)->ArgName("fps")->Arg(50)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_BusFramesBaseline(benchmark::State& state) {
    DriveFrames(state, false);
}
BENCHMARK(BM_BusFramesBaseline)->ArgName("fps")->Arg(50)->Arg(60)->Unit(benchmark::kMicrosecond);

// Frames of one step until `done` or `limit` seconds; the seconds it took (limit if never).
template <class Done>
double RunUntil(BusScene& scene, Done done, double limit) {
    double t = 0.0;
    while (t < limit && !done()) {
        scene.Frame(kStep);
        t += kStep;
    }
    return t;
}

void BM_BusDriveFigures(benchmark::State& state) {
    QuietLog();
    for (auto _ : state) {
        BusScene scene(true);
        if (!scene.ready()) {
            state.SkipWithError("the bus prefab did not load with its engine running");
            break;
        }
        vehicle::VehCarController& car = *scene.car;
        const double toFifty = RunUntil(
            scene, [&] { return car.speed >= 50.0f; }, 60.0);

        scene.input->SetKey(engine::KeyCode::UpArrow, false);
        scene.input->SetKey(engine::KeyCode::DownArrow, true);
        const engine::Vector3 from = scene.bus->transform().position();
        // The key is let go once the bus stands, or the controller would reverse.
        RunUntil(
            scene, [&] { return car.speed < 0.5f; }, 30.0);
        scene.input->SetKey(engine::KeyCode::DownArrow, false);
        const float stopping = (scene.bus->transform().position() - from).magnitude();

        scene.input->SetKey(engine::KeyCode::UpArrow, true);
        float top = 0.0f;
        RunUntil(
            scene,
            [&] {
                top = std::max(top, car.speed);
                return false;
            },
            60.0);

        state.counters["to_50_s"] = toFifty;
        state.counters["stop_from_50_m"] = stopping;
        state.counters["top_speed"] = top;
        state.counters["maxspeed"] = car.maxspeed;
        state.counters["road_z_m"] = scene.bus->transform().position().z;  // on the road, which ends at 1900
    }
}
BENCHMARK(BM_BusDriveFigures)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
