// The window's frame against the headless frame of the same scene: the bus driving on the test
// ground (the busiest scene the game has: physics, the car controller, skidmarks, particles, the
// terrain, shadows), on the test's own X server with Mesa's software renderer (llvmpipe), 1280 x
// 720, no vsync and no frame cap. BM_HeadlessFrame runs the engine's frame alone; BM_WindowFrame
// the same frame, then draws it and shows it. BM_WindowFigures reports both as counters in one run
// and their ratio. Without Xvfb the window benchmarks say so and skip.

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "platform/app/player.h"
#include "platform/camera/camera.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"
#include "platform/render/game_window.h"
#include "platform/render/scene_renderer.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_manager.h"
#include "tests/support/virtual_display.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The bus on the test ground, throttle held, a camera behind it; settled for two seconds.
struct DrivingScene {
    engine::Player player{engine::PlayerOptions{.assets = std::filesystem::path(BUSGAME_ASSET_DIR)}};
    std::shared_ptr<engine::ScriptedInputSource> input = std::make_shared<engine::ScriptedInputSource>();

    DrivingScene() {
        engine::SceneManager::LoadSceneFile(engine::AssetPaths::Scenes() / "VehTestGround.json");
        engine::GameObject& bus = engine::SceneLoader::InstantiatePrefab("Bus");
        bus.transform().SetPosition({0, 0.2f, 0});
        engine::GameObject& camera = engine::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.AddComponent<engine::Camera>();
        camera.transform().SetParent(&bus.transform());
        camera.transform().SetLocalPosition({0, 6, -16});
        camera.transform().SetLocalRotation(engine::Quaternion::Euler(15, 0, 0));
        engine::InputSystem::SetSource(input);
        player.RunFrames(120, kFrame);
        input->SetKey(engine::KeyCode::UpArrow, true);
        input->SetKey(engine::KeyCode::LeftArrow, true);
    }
};

std::unique_ptr<engine::GameWindow> OpenWindow(benchmark::State& state) {
    if (testing_support::VirtualDisplay::Name().empty()) {
        state.SkipWithError(("no virtual display: " + testing_support::VirtualDisplay::Reason()).c_str());
        return nullptr;
    }
    engine::GameWindowOptions options;
    options.window.vsync = false;
    options.window.resizable = false;
    options.frameCap = 0.0;
    options.sound = false;
    std::string error;
    auto window = engine::GameWindow::Open(options, error);
    if (!window) state.SkipWithError(error.c_str());
    return window;
}

void BM_HeadlessFrame(benchmark::State& state) {
    DrivingScene scene;
    for (auto _ : state) scene.player.RunFrame(kFrame);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_WindowFrame(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    DrivingScene scene;
    for (auto _ : state) {
        scene.player.RunFrame(kFrame);
        window->Draw();
        window->Show();
    }
    state.counters["meshes"] = window->scene().counts().meshes;
    state.counters["sprites"] = window->scene().counts().sprites;
}
BENCHMARK(BM_WindowFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

// Both in one run, alternating blocks of frames so that the machine's load falls on both alike.
void BM_WindowFigures(benchmark::State& state) {
    auto window = OpenWindow(state);
    if (!window) return;
    DrivingScene scene;
    using Clock = std::chrono::steady_clock;
    double headless = 0.0, windowed = 0.0, drawing = 0.0;
    int frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i) {
            const auto start = Clock::now();
            scene.player.RunFrame(kFrame);
            headless += std::chrono::duration<double>(Clock::now() - start).count();
        }
        for (int i = 0; i < 30; ++i) {
            const auto start = Clock::now();
            scene.player.RunFrame(kFrame);
            const auto updated = Clock::now();
            window->Draw();
            window->Show();
            const auto shown = Clock::now();
            windowed += std::chrono::duration<double>(shown - start).count();
            drawing += std::chrono::duration<double>(shown - updated).count();
        }
        frames += 30;
    }
    state.counters["headless_ms"] = headless / frames * 1e3;
    state.counters["window_ms"] = windowed / frames * 1e3;
    state.counters["drawing_ms"] = drawing / frames * 1e3;
    state.counters["window_x_headless"] = windowed / headless;
}
BENCHMARK(BM_WindowFigures)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
