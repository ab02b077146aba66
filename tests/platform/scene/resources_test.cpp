// Resources: text assets from files, loaders registered per type, one cached object per name,
// unsafe names refused, unreadable files logged, and the cache emptied by an engine reset.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/scene/resources.h"
#include "tests/support/engine_harness.h"

namespace scene_test {
namespace {

using engine::Resources;
using engine::TextAsset;
using testing_support::EngineHarness;

// A minimal asset type known to these tests alone, so that loading it must go through the loader
// the fixture registers.
class Tuning final : public engine::Object {
  public:
    explicit Tuning(std::string name) : Object(std::move(name)) {}
    float gain = 1.0f;
};

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        harness.UseAssets(EngineHarness::FixtureDir() / "scene");
        // The loader reports failure by throwing; Load turns that into a logged error and a null
        // handle.
        Resources::RegisterLoader<Tuning>([](const engine::AssetFile& file) {
            auto tuning = std::make_unique<Tuning>(file.name);
            // The check comes before json is used, because the pointer is null for a file that is
            // not JSON.
            if (file.json == nullptr) throw std::runtime_error("a tuning is a .json file");
            tuning->gain = file.json->at("gain").get<float>();
            return tuning;
        });
    }

    EngineHarness harness;
};

TEST_F(ResourcesTest, LoadsOnceAndHandsOutTheCachedAsset) {
    const engine::Ref<TextAsset> note = Resources::Load<TextAsset>("Notes/hello");
    ASSERT_TRUE(note);
    EXPECT_EQ(note->text(), "hello from a text asset");
    EXPECT_EQ(note->name(), "Notes/hello");
    // Comparing addresses shows that the second Load returns the same object and not an equal one.
    EXPECT_EQ(Resources::Load<TextAsset>("Notes/hello").get(), note.get());

    const engine::Ref<Tuning> tuning = Resources::Load<Tuning>("Tuning");
    ASSERT_TRUE(tuning);
    EXPECT_FLOAT_EQ(tuning->gain, 2.5f);
}

// "Notes/../Tuning" would end up inside the asset folder again and is refused all the same. A name
// that finds nothing is an ordinary result, so no error is logged.
TEST_F(ResourcesTest, MissingOrUnsafeNamesFindNothing) {
    for (const char* name : {"Notes/absent", "", "../scenes/build", "/etc/hostname", "Notes/../Tuning"}) {
        EXPECT_FALSE(Resources::Load<TextAsset>(name)) << name;
    }
    EXPECT_EQ(harness.log().Count(engine::LogType::Error), 0u);
}

TEST_F(ResourcesTest, AnUnreadableFileIsLoggedWithItsPlace) {
    EXPECT_FALSE(Resources::Load<Tuning>("Broken"));
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, "Broken.json:1:10: malformed JSON"));
    // The note exists, but as text, so the loader gets no JSON and its own exception message lands
    // in the log.
    EXPECT_FALSE(Resources::Load<Tuning>("Notes/hello"));
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Error, "a tuning is a .json file"));
}

TEST_F(ResourcesTest, AnEngineResetEmptiesTheCache) {
    const engine::Ref<Tuning> before = Resources::Load<Tuning>("Tuning");
    ASSERT_TRUE(before);
    // The reset destroys the cached assets while a handle is still held, and the handle then tests
    // as null. The loader is not registered again before the last Load, so registrations outlast
    // the reset.
    engine::Engine::Reset(std::make_shared<engine::VirtualClock>());
    EXPECT_FALSE(before) << "handles to dropped assets turn null";
    harness.UseAssets(EngineHarness::FixtureDir() / "scene");  // the reset forgot the run's asset root
    EXPECT_TRUE(Resources::Load<Tuning>("Tuning"));
}

}  // namespace
}  // namespace scene_test
