// Everything the game ships loads in a program that links all of it (engine, vehicle, sdk), as
// busgame does: the build list is Main, gameplay, gameplay1; every scene file and every prefab
// under assets/ builds without an error.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_manager.h"
#include "tests/support/engine_harness.h"

namespace {

using engine::SceneManager;
using testing_support::EngineHarness;

// The .json files of a folder of the shipped assets, by name.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json" && entry.path().filename() != "build.json")
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void ExpectNoErrors(const EngineHarness& harness, const std::string& what) {
    EXPECT_EQ(harness.log().Count(engine::LogType::Error), 0u) << what;
    EXPECT_EQ(harness.log().Count(engine::LogType::Exception), 0u) << what;
}

TEST(ShippedAssets, TheBuildListIsMainGameplayAndGameplay1AndEachLoads) {
    EngineHarness harness;
    ASSERT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    const char* names[] = {"Main", "gameplay", "gameplay1"};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(SceneManager::SceneNameAt(index), names[index]);
        const engine::Scene& scene = SceneManager::LoadSceneNow(index);
        EXPECT_EQ(scene.name(), names[index]);
        EXPECT_EQ(scene.buildIndex(), index);
        EXPECT_EQ(&SceneManager::GetActiveScene(), &scene);
    }
    EXPECT_FALSE(SceneManager::SceneNameAt(3));
    ExpectNoErrors(harness, "the build list");
}

TEST(ShippedAssets, EverySceneFileLoadsAndRuns) {
    const auto files = JsonFiles(EngineHarness::AssetDir() / "scenes");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        EngineHarness harness;
        EXPECT_NO_THROW(SceneManager::LoadSceneFile(file)) << file;
        harness.RunFrames(2);
        ExpectNoErrors(harness, file.string());
    }
}

TEST(ShippedAssets, EveryPrefabInstantiatesAndRuns) {
    const auto files = JsonFiles(EngineHarness::AssetDir() / "prefabs");
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        EngineHarness harness;
        const std::string name = file.stem().string();
        EXPECT_NO_THROW(engine::SceneLoader::InstantiatePrefab(name)) << name;
        harness.RunFrames(2);
        ExpectNoErrors(harness, name);
    }
}

}  // namespace
