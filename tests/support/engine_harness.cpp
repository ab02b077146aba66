/*
 * Boots a player over the shipped assets and gives a test short calls to load scenes, step time
 * and reach objects. Scene loading and asset roots go through engine-wide statics, while every
 * frame goes through the one player. Click looks its object up with Find, so a wrong path throws
 * before any pointer event is sent.
 */
#include "tests/support/engine_harness.h"

#include <cmath>

#include "platform/scene/asset_paths.h"
#include "platform/scene/bind_context.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/ui_testing.h"

namespace testing_support {

EngineHarness::EngineHarness() : player_(engine::PlayerOptions{.assets = AssetDir()}) {
}

EngineHarness::~EngineHarness() = default;

std::filesystem::path EngineHarness::AssetDir() {
    return BUSGAME_ASSET_DIR;
}
std::filesystem::path EngineHarness::FixtureDir() {
    return BUSGAME_FIXTURE_DIR;
}

void EngineHarness::UseAssets(const std::filesystem::path& root) {
    engine::AssetPaths::SetRoot(root);
}

void EngineHarness::OverlayAssets(const std::filesystem::path& root) {
    engine::AssetPaths::SetOverlay(root);
}

engine::Scene& EngineHarness::LoadScene(std::string_view buildListName) {
    return engine::SceneManager::LoadSceneNow(buildListName);
}

engine::Scene& EngineHarness::LoadFixture(std::string_view fileName) {
    return engine::SceneManager::LoadSceneFile(FixtureDir() / fileName);
}

void EngineHarness::RunFrames(int count) {
    player_.RunFrames(count, kFrameSeconds);
}

void EngineHarness::RunFrame(double seconds) {
    player_.RunFrame(seconds);
}

void EngineHarness::RunSeconds(double seconds) {
    // The 1e-9 absorbs division error, so a quotient a hair above a whole number adds no extra
    // frame: 0.5 s gives 30 frames, 0.51 s gives 30.6 and so 31.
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
