/*
 * Checks which scene an object belongs to and what unloading a scene does to its objects. New
 * objects join the active scene, so a test makes its scene active before filling it. Recorder
 * scripts write their callbacks into the shared journal, from which the order of teardown is read.
 */
#include "platform/core/scene_registry.h"

#include "platform/core/game_object.h"
#include "tests/platform/core/core_fixture.h"

using namespace engine;
using core_test::Journal;
using core_test::Recorder;

namespace {

class SceneRegistryTest : public core_test::CoreTest {};

TEST_F(SceneRegistryTest, NewObjectsGoToTheActiveScene) {
    Scene& menu = SceneRegistry::CreateScene("Main", 0);
    SceneRegistry::SetActiveScene(menu);
    auto& object = GameObject::Create("Canvas");
    EXPECT_EQ(&object.scene(), &menu);
    EXPECT_EQ(menu.GetRootGameObjects(), std::vector<GameObject*>{&object});
    EXPECT_EQ(SceneRegistry::GetSceneByName("Main"), &menu);
}

TEST_F(SceneRegistryTest, UnloadingSendsAllOnDisableThenAllOnDestroyInHierarchyOrder) {
    Scene& level = SceneRegistry::CreateScene("gameplay", 1);
    SceneRegistry::SetActiveScene(level);
    auto& a = GameObject::Create("A");
    a.AddComponent<Recorder>(journal_, "A");
    auto& child = GameObject::Create("A1");
    child.transform().SetParent(&a.transform());
    child.AddComponent<Recorder>(journal_, "A1");
    auto& b = GameObject::Create("B");
    b.AddComponent<Recorder>(journal_, "B");
    // B gets its OnDisable here, before the unload, so the unload owes it only OnDestroy.
    b.SetActive(false);
    GameObject::Create("C").AddComponent<Recorder>(journal_, "C");
    // Drops what creation and the deactivation of B recorded, leaving the journal to the unload
    // alone.
    journal_.clear();

    SceneRegistry::UnloadScene(level);
    EXPECT_EQ(journal_, (Journal{"A.OnDisable", "A1.OnDisable", "C.OnDisable", "A.OnDestroy", "A1.OnDestroy",
                                 "B.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(SceneRegistry::GetSceneByName("gameplay"));
}

TEST_F(SceneRegistryTest, DontDestroyOnLoadSurvivesUnloadingTheActiveScene) {
    Scene& first = SceneRegistry::CreateScene("Main", 0);
    SceneRegistry::SetActiveScene(first);
    auto& dispatcher = GameObject::Create("SDKThreadDispatcher");
    auto& recorder = dispatcher.AddComponent<Recorder>(journal_, "D");
    // Given a component, the call moves the whole GameObject it sits on, as the scene check below
    // shows.
    Object::DontDestroyOnLoad(recorder);
    // A handle is needed because the object dies with its scene; it must then test false.
    Ref<GameObject> menuObject = GameObject::Create("Menu");
    EXPECT_EQ(&dispatcher.scene(), &SceneRegistry::PersistentScene());

    Scene& second = SceneRegistry::CreateScene("gameplay", 1);
    // The active scene changes before the old one is unloaded, so the unload has no reason to
    // choose another.
    SceneRegistry::SetActiveScene(second);
    SceneRegistry::UnloadScene(first);
    EXPECT_FALSE(menuObject);
    EXPECT_EQ(GameObject::Find("SDKThreadDispatcher").get(), &dispatcher);
    EXPECT_EQ(&SceneRegistry::GetActiveScene(), &second);
    RunFrames(1);
    EXPECT_EQ(journal_.back(), "D.Update");

    // The request is refused with a logged error.
    SceneRegistry::UnloadScene(SceneRegistry::PersistentScene());
    EXPECT_TRUE(log_.Contains(LogType::Error, "cannot be unloaded"));
}

TEST_F(SceneRegistryTest, OnlyRootsBecomePersistent) {
    auto& root = GameObject::Create("root");
    auto& child = GameObject::Create("child");
    child.transform().SetParent(&root.transform());
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "only works for root GameObjects"));
    // The refused call on the child must not carry its parent along either.
    EXPECT_NE(&root.scene(), &SceneRegistry::PersistentScene());
}

}  // namespace
