// The scene loader: prefab instances with overrides, objects waking only once the whole file
// stands, and every kind of bad input failing with a message that names the file and the object,
// leaving nothing behind and calling nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/scene_registry.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/rect_transform.h"
#include "tests/platform/scene/test_components.h"
#include "tests/support/engine_harness.h"
#include "tests/support/nested_json.h"

namespace scene_test {
namespace {

using engine::GameObject;
using testing_support::EngineHarness;

// Prefabs come from the fixture folder, while scene files are mostly written by the tests into a
// temporary directory. Its name includes the test's name, which keeps tests from reading each
// other's files, and TearDown removes it with its contents.
class SceneLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Journal().clear();
        harness.UseAssets(EngineHarness::FixtureDir() / "scene");
        directory =
            std::filesystem::temp_directory_path() /
            ("scene_loader_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = directory / name;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a loader opens it.
        std::ofstream(file) << text;
        return file;
    }

    EngineHarness harness;
    std::filesystem::path directory;
};

// Bus is the prefab as it stands, Bus2 the same prefab with overrides. Each instance's references
// must lead to its own children, so targets are compared by address: a reference shared between
// instances would send Bus2 to the wheel of Bus.
TEST_F(SceneLoaderTest, PrefabInstancesTakeTheirOverridesAndResolveInsideThemselves) {
    harness.LoadFixture("scene/scenes/prefabs.json");

    const Probe& plain = harness.Get<Probe>("Bus/Body");
    EXPECT_EQ(harness.Find("Bus").tag(), "Player");
    EXPECT_EQ(plain.count, 1);
    EXPECT_EQ(plain.target.get(), &harness.Find("Bus/Wheels/FL"));
    EXPECT_EQ(plain.where.get(), &harness.Find("Bus").transform()) << "\"\" names the prefab's root";

    const Probe& changed = harness.Get<Probe>("Bus2/Body");
    EXPECT_EQ(changed.count, 5);
    EXPECT_EQ(changed.label, "prefab") << "fields the override leaves out keep the prefab's values";
    EXPECT_EQ(changed.target.get(), &harness.Find("Bus2/Wheels/FL")) << "the instance's own wheel";
    EXPECT_EQ(changed.where.get(), &harness.Find("Depot").transform()) << "overrides resolve in the scene";
    EXPECT_EQ(harness.Find("Bus2").transform().position(), engine::Vector3(10, 0, 0));
    // The body keeps its offset of (0, 1, 0) from the root, so moving the root to x = 10 puts it
    // at (10, 1, 0).
    EXPECT_EQ(harness.Find("Bus2/Body").transform().position(), engine::Vector3(10, 1, 0));
    EXPECT_FALSE(harness.Find("Bus2/Wheels/Spare").activeSelf());
    EXPECT_TRUE(harness.Find("Bus/Wheels/FR").activeSelf());
    // Find throws when the path leads nowhere, so not throwing is the check that the object
    // exists.
    EXPECT_NO_THROW(harness.Find("Bus2/Sign"));
}

// A UI prefab's root gets its RectTransform from its own data, in place of the transform it was
// made with; paths inside the prefab still resolve under the root.
TEST_F(SceneLoaderTest, PathsInsideAPrefabResolveUnderARootThatBecameARectTransform) {
    const auto file =
        Write("panel.json", R"({"objects": [{"name": "Canvas", "children": [{"prefab": "Panel"}]}]})");
    // The scene file lies in the temporary directory, but the prefab is still looked up by name
    // under the asset folder set in SetUp.
    engine::SceneLoader::Load(file, "panel");
    const Probe& probe = harness.Get<Probe>("Canvas/Panel/Body");
    EXPECT_EQ(probe.target.get(), &harness.Find("Canvas/Panel/Badge"));
    EXPECT_EQ(probe.where.get(), &harness.Find("Canvas/Panel").transform());
    // The cast succeeds only for a RectTransform, which shows that the reference leads to the
    // root's final transform and not to the one it replaced.
    EXPECT_NE(dynamic_cast<const engine::RectTransform*>(probe.where.get()), nullptr);
}

// Each Recorder looks for the other from its Awake. If objects woke as they were built, First
// would note "misses /Last", because Last comes later in the file. Waking then goes object by
// object in file order, with Awake directly followed by OnEnable.
TEST_F(SceneLoaderTest, ObjectsWakeAfterTheWholeFileIsBuiltAndSeeEachOther) {
    const auto file = Write("wake.json", R"({"objects": [
        {"name": "First", "components": [{"type": "Recorder", "lookFor": "/Last"}]},
        {"name": "Last", "components": [{"type": "Recorder", "lookFor": "/First"}]}]})");
    engine::Scene& scene = engine::SceneLoader::Load(file, "wake");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"First Awake", "First sees /Last", "First OnEnable",
                                                   "Last Awake", "Last sees /First", "Last OnEnable"}));
    ASSERT_EQ(scene.rootCount(), 2);
    EXPECT_EQ(scene.GetRootGameObjects()[0]->name(), "First");
    // Load also makes the new scene the active one.
    EXPECT_EQ(&engine::SceneRegistry::GetActiveScene(), &scene);
}

// A prefab made from code takes the given parent, resolves its references under its own root and
// wakes before the journal is read, without a frame having to run.
TEST_F(SceneLoaderTest, PrefabsInstantiateFromCode) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& bus = engine::SceneLoader::InstantiatePrefab("Bus", &parent.transform());
    EXPECT_EQ(bus.name(), "Bus");
    EXPECT_EQ(bus.transform().parent().get(), &parent.transform());
    EXPECT_EQ(harness.Get<Probe>("Parent/Bus/Body").target.get(), &harness.Find("Parent/Bus/Wheels/FL"));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Bus Awake", "Bus OnEnable"}));
}

// Each text breaks one rule and lists the pieces its message must contain. After each failure the
// numbers of scenes and objects must be back where they were, so a half-built scene may not
// survive the exception.
TEST_F(SceneLoaderTest, BadInputFailsWithTheFileAndObjectAndLeavesNothing) {
    struct Case {
        const char* text;
        std::vector<std::string> expected;
    };
    // The faults run from syntax through unknown names and unresolved paths to values of the wrong
    // kind. Some sit right at a limit: 2147483648 is one more than an int holds, and in [1, true]
    // the message counts from 0, so the second element is [1]. A fault inside a prefab names the
    // prefab's file and also the scene that used it. A nested value is described by its kind and
    // size, as in "an array of 1".
    const Case cases[] = {
        {"{\n  \"objects\": [\n    {\"name\": \"A\",}\n  ]\n}", {":3:18: malformed JSON"}},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Nope"}]}]}]})",
         {"object 'A/B'", "unknown component type 'Nope'"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "bogus": 1}]}]})",
         {"object 'A'", "unknown field 'bogus' of Recorder"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}, {"type": "Clickable",
            "onClick": [{"target": "A", "type": "Recorder", "method": "Nope"}]}]}]})",
         {"object 'A', Clickable.onClick", "unknown method 'Nope' of Recorder"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "Nowhere/X"}]}]})",
         {"object 'A', Probe.target", "no object at path 'Nowhere/X'"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "partner": "A"}]}]})",
         {"object 'A', Probe.partner", "no Recorder on 'A'"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": "seven"}]}]})",
         {"Probe.count", "expected a whole number, got a string"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mode": "Sideways"}]}]})",
         {"Probe.mode", "'Sideways' is not a member of Mode"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mode": 2147483648}]}]})",
         {"Probe.mode: expected a whole number from -2147483648 to 2147483647"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "curve": {"stiffness": "x"}}]}]})",
         {"Probe.curve: stiffness: expected a number, got a string"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "levels": [1, true]}]}]})",
         {"Probe.levels: [1]: expected a whole number, got true"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}, {"type": "Clickable",
            "onClick": [{"target": "A", "type": "Recorder", "method": "Take", "argument": "three"}]}]}]})",
         {"Clickable.onClick", "expected a whole number"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder"}, {"type": "Clickable",
            "onClick": [{"target": "A", "type": "Recorder", "method": "Take"}]}]}]})",
         {"Clickable.onClick", "Recorder.Take takes an int"}},
        {R"({"objects": [{"name": "A", "compnents": []}]})", {"object 'A'", "unknown key 'compnents'"}},
        {R"({"objects": [{"prefab": "Ghost"}]})", {"object 'Ghost'", "no prefab named 'Ghost'"}},
        {R"({"objects": [{"prefab": "Bus", "overrides": {"Nope": {}}}]})",
         {"no object 'Nope' in the prefab 'Bus'"}},
        {R"({"objects": [{"prefab": "Bus", "overrides": {"Body": {"Recorder": {}}}}]})",
         {"object 'Bus/Body'", "no Recorder to override"}},
        {R"({"objects": [{"name": "Holder", "children": [{"prefab": "BadRef"}]}]})",
         {"BadRef.json: object 'Holder/BadRef', Probe.target", "no object at path 'Missing'",
          "(prefab 'BadRef' at 'Holder/BadRef' in "}},
        {R"({"objects": [{"prefab": "Loop"}]})", {"the prefab 'Loop' contains itself"}},
        {"{\"objects\": [{\"name\": \"A\",\n \"components\": [{\"type\": \"Probe\", \"count\": 1e309}]}]}",
         {":2:44: a number past the range of a double"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": [[["secret"]]]}]}]})",
         {"object 'A', Probe.count: expected a whole number, got an array of 1"}},
    };
    // The bystander belongs to the scene that was there before. Its Recorder would note OnDisable
    // or OnDestroy if a failed load tore that scene down.
    GameObject::Create("Bystander").AddComponent<Recorder>();
    const std::size_t scenes = engine::SceneRegistry::LoadedScenes().size();
    const std::size_t objects = engine::Object::FindObjectsOfType<GameObject>(true).size();
    // The counts are taken with the bystander in place, and its own waking notes are cleared so
    // that the journal starts empty.
    Journal().clear();
    int index = 0;
    for (const Case& c : cases) {
        // The running number gives each case its own file, such as bad0.json, so a message must
        // name the file just loaded to pass.
        const auto file = Write("bad" + std::to_string(index++) + ".json", c.text);
        try {
            engine::SceneLoader::Load(file, "bad");
            ADD_FAILURE() << "loaded: " << c.text;
        } catch (const engine::SceneError& error) {
            const std::string message = error.what();
            // The scene's file name is required in each case, even when the fault lies in a prefab
            // and the message starts with the prefab's file.
            EXPECT_NE(message.find(file.filename().string()), std::string::npos) << message;
            for (const std::string& part : c.expected)
                EXPECT_NE(message.find(part), std::string::npos) << message;
        }
        EXPECT_EQ(engine::SceneRegistry::LoadedScenes().size(), scenes) << c.text;
        EXPECT_EQ(engine::Object::FindObjectsOfType<GameObject>(true).size(), objects) << c.text;
    }
    // Some of the texts contain a valid Recorder next to the fault. It would have noted Awake had
    // objects been woken before the whole file was accepted.
    EXPECT_EQ(Journal(), std::vector<std::string>{}) << "no callback runs for a scene that fails";
    EXPECT_EQ(harness.Find("Bystander").scene().name(), engine::SceneRegistry::GetActiveScene().name());
}

// The depth limit of the parser must also hold for scene files, whether the nesting sits in a
// field's value or in children. In the first case 69 characters come before the nested arrays and
// already open five levels, so the 124th bracket opens level 129, at column 69 + 124 = 193.
TEST_F(SceneLoaderTest, DeepNestingIsAnErrorNamingTheFileNotACrash) {
    struct Case {
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": )" +
             testing_support::NestedArrays(100'000) + "}]}]}",
         ":1:193: nested deeper than 128 levels"},
        {R"({"objects": [)" + testing_support::NestedChildren(20'000) + "]}",
         ":1:1715: nested deeper than 128 levels"},
    };
    for (const Case& c : cases) {
        const auto file = Write("deep.json", c.text);
        try {
            engine::SceneLoader::Load(file, "deep");
            ADD_FAILURE() << "loaded";
        } catch (const engine::SceneError& error) {
            // The place must follow the full path directly, which ties the message to this file
            // and this position.
            EXPECT_NE(std::string(error.what()).find(file.string() + c.expected), std::string::npos)
                << error.what();
        }
    }
}

// Seven nested parts in each of 15 prefabs make 105 objects in a line, above the limit of 100. One
// prefab file reaches only 15 levels of JSON, two for each part and one for the innermost object,
// so the parser's limit of 128 does not step in and the loader has to count across files.
TEST_F(SceneLoaderTest, ObjectsNestAtMostAHundredDeepAcrossPrefabs) {
    // Fifteen prefabs, each seven objects deep with the next one at the bottom: no file is deep, the
    // whole is.
    harness.UseAssets(directory);
    // Prefabs are looked up in the prefabs folder of the asset root, which is now the temporary
    // directory.
    std::filesystem::create_directories(directory / "prefabs");
    for (int level = 0; level < 15; ++level) {
        // The last prefab ends in a plain empty object instead of naming a Level15 that is never
        // written, so depth is the one fault in the chain.
        std::string inner =
            level + 1 < 15 ? R"({"prefab": "Level)" + std::to_string(level + 1) + "\"}" : "{}";
        // The text grows from the inside out: each pass wraps what is there in one more part.
        for (int depth = 0; depth < 7; ++depth) inner = R"({"name": "Part", "children": [)" + inner + "]}";
        Write("prefabs/Level" + std::to_string(level) + ".json", inner);
    }
    const auto file = Write("chain.json", R"({"objects": [{"prefab": "Level0"}]})");
    try {
        engine::SceneLoader::Load(file, "chain");
        ADD_FAILURE() << "loaded";
    } catch (const engine::SceneError& error) {
        EXPECT_NE(std::string(error.what()).find("objects nest deeper than 100 levels"), std::string::npos)
            << error.what();
    }
    // This test creates no objects of its own, so zero means that the more than a hundred levels
    // begun were taken down again.
    EXPECT_EQ(engine::Object::FindObjectsOfType<GameObject>(true).size(), 0u);
}

}  // namespace
}  // namespace scene_test
