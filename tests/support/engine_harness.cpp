#include "tests/support/engine_harness.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/bind_context.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/ui_testing.h"

namespace testing_support {

EngineHarness::EngineHarness() : clock_(std::make_shared<engine::VirtualClock>()) {
    engine::AssetPaths::SetRoot(AssetDir());
    if (const auto opened = engine::PlayerPrefs::OpenInMemory(); !opened) throw HarnessError(opened.error);
    engine::Engine::Reset(clock_);
}

EngineHarness::~EngineHarness() {
    engine::Engine::Reset(std::make_shared<engine::VirtualClock>());
    engine::PlayerPrefs::Close();
    engine::AssetPaths::SetRoot(AssetDir());
}

std::filesystem::path EngineHarness::AssetDir() {
    return BUSGAME_ASSET_DIR;
}
std::filesystem::path EngineHarness::FixtureDir() {
    return BUSGAME_FIXTURE_DIR;
}

void EngineHarness::UseAssets(const std::filesystem::path& root) {
    engine::AssetPaths::SetRoot(root);
}

engine::Scene& EngineHarness::LoadScene(std::string_view buildListName) {
    return engine::SceneManager::LoadSceneNow(buildListName);
}

engine::Scene& EngineHarness::LoadFixture(std::string_view fileName) {
    return engine::SceneManager::LoadSceneFile(FixtureDir() / fileName);
}

void EngineHarness::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock_->Advance(kFrameSeconds);
        engine::FrameLoop::RunFrame();
    }
}

void EngineHarness::RunSeconds(double seconds) {
    RunFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-9)));
}

engine::GameObject& EngineHarness::Find(std::string_view path) const {
    engine::GameObject* found = engine::FindFromSceneRoots(path);
    if (found == nullptr) throw HarnessError("no object at '" + std::string(path) + "'");
    return *found;
}

bool EngineHarness::Click(std::string_view path) {
    return engine::ui_testing::Click(Find(path));
}

}  // namespace testing_support
