// The asset overlay: a folder whose files stand in for the root's, file by file (a test's build
// list and scene over the shipped prefabs and resources), and gone after an engine reset.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene_manager.h"
#include "tests/support/engine_harness.h"

namespace scene_test {
namespace {

using engine::AssetPaths;
using engine::SceneManager;
using testing_support::EngineHarness;

std::filesystem::path Root() {
    return EngineHarness::FixtureDir() / "scene";
}
std::filesystem::path Overlay() {
    return EngineHarness::FixtureDir() / "scene_overlay";
}

TEST(AssetOverlay, EachFileComesFromTheOverlayWhenItHasOneElseFromTheRoot) {
    EngineHarness harness;
    harness.UseAssets(Root());
    harness.OverlayAssets(Overlay());

    EXPECT_EQ(AssetPaths::Locate("scenes/build.json"), Overlay() / "scenes/build.json");
    EXPECT_EQ(AssetPaths::Locate("scenes/first.json"), Root() / "scenes/first.json");
    EXPECT_EQ(AssetPaths::Locate("scenes/absent.json"), Root() / "scenes/absent.json");

    // The overlay's build list, with a scene of the root and one of its own.
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    EXPECT_EQ(SceneManager::LoadSceneNow("first").name(), "first");
    EXPECT_TRUE(harness.Find("Local/Child").activeSelf());
    engine::Scene& overlaid = SceneManager::LoadSceneNow("overlaid");
    EXPECT_EQ(overlaid.buildIndex(), 1);
    EXPECT_TRUE(harness.Find("From the root/Lock").activeSelf()) << "a prefab only the root has";
    EXPECT_TRUE(harness.Find("From the overlay/Overlay child").activeSelf());

    // Resources: the overlay's file of a name hides the root's; other names still load.
    const auto note = engine::Resources::Load<engine::TextAsset>("Notes/hello");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), "hello from the overlay");
    EXPECT_TRUE(engine::Resources::Load<engine::TextAsset>("Tuning"));
}

TEST(AssetOverlay, TheRootAloneServesAgainAfterAnEngineReset) {
    {
        EngineHarness harness;
        harness.UseAssets(Root());
        harness.OverlayAssets(Overlay());
        EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 2);
    }
    EngineHarness harness;
    EXPECT_EQ(AssetPaths::Overlay(), std::nullopt);
    harness.UseAssets(Root());
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3) << "the root's own build list";
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("Notes/hello")->text(), "hello from a text asset");
}

}  // namespace
}  // namespace scene_test
