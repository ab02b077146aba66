#include "sdk/core/bindable_property.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/load_time_hooks.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/math/vector3.h"
#include "sdk/core/comparer_auto_register.h"
#include "sdk/core/sdk_enums.h"

namespace {

using namespace SDK::Core;

// Records what each listener heard.
template <class T>
struct Heard {
    std::vector<T> values;
    std::function<void(T)> Listener() {
        return [this](T value) { values.push_back(value); };
    }
};

class BindablePropertyTest : public ::testing::Test {
  protected:
    void SetUp() override { ComparerAutoRegister::AutoRegister(); }
    void TearDown() override { ComparerAutoRegister::AutoRegister(); }
};

TEST_F(BindablePropertyTest, TellsOnlyOnARealChangeOnceEach) {
    BindableProperty<bool> loaded(false);
    Heard<bool> a, b;
    loaded.Register(a.Listener());
    loaded.Register(b.Listener());

    loaded.Value(false);
    EXPECT_TRUE(a.values.empty());
    loaded.Value(true);
    loaded.Value(true);
    EXPECT_EQ(a.values, std::vector<bool>{true});
    EXPECT_EQ(b.values, std::vector<bool>{true});
    EXPECT_TRUE(loaded.Value());
}

TEST_F(BindablePropertyTest, FloatsCompareExactly) {
    BindableProperty<float> height(0.3f);
    Heard<float> heard;
    height.Register(heard.Listener());
    height.Value(0.3f);
    height.Value(0.3f + 1e-7f);
    EXPECT_EQ(heard.values, std::vector<float>{0.3f + 1e-7f});
}

TEST_F(BindablePropertyTest, RegisteredComparersDecideForTheEngineTypes) {
    BindableProperty<engine::Vector3> position(engine::Vector3{1, 2, 3});
    Heard<engine::Vector3> moved;
    position.Register(moved.Listener());
    position.Value(engine::Vector3{1 + 1e-6f, 2, 3});
    EXPECT_TRUE(moved.values.empty());
    position.Value(engine::Vector3{1 + 1e-4f, 2, 3});
    EXPECT_EQ(moved.values.size(), 1u);

    BindableProperty<engine::Quaternion> rotation(engine::Quaternion::identity);
    int turned = 0;
    rotation.Register([&] { ++turned; });
    rotation.Value(engine::Quaternion::Euler(0.01f, 0, 0));
    EXPECT_EQ(turned, 0);
    rotation.Value(engine::Quaternion::Euler(1, 0, 0));
    EXPECT_EQ(turned, 1);
}

TEST_F(BindablePropertyTest, EnumsKeepTheirOwnEquality) {
    BindableProperty<AdLoadState> state;
    Heard<AdLoadState> heard;
    state.Register(heard.Listener());
    state.Value(AdLoadState::None);
    state.Value(AdLoadState::Loading);
    state.Value(AdLoadState::Loading);
    EXPECT_EQ(heard.values, std::vector<AdLoadState>{AdLoadState::Loading});
    EXPECT_EQ(state.ToString(), "Loading");
}

TEST_F(BindablePropertyTest, WithComparerChangesEveryValueOfThatType) {
    BindableProperty<int> first(1);
    BindableProperty<int> second(1);
    Heard<int> heard;
    second.Register(heard.Listener());
    first.WithComparer([](const int& a, const int& b) { return a / 10 == b / 10; });
    second.Value(5);
    EXPECT_TRUE(heard.values.empty());
    second.Value(12);
    EXPECT_EQ(heard.values, std::vector<int>{12});
}

TEST_F(BindablePropertyTest, RegisterWithInitValueHearsTheCurrentValueAtOnce) {
    BindableProperty<float> height(0.25f);
    Heard<float> heard;
    height.RegisterWithInitValue(heard.Listener());
    EXPECT_EQ(heard.values, std::vector<float>{0.25f});
    height.Value(0.5f);
    EXPECT_EQ(heard.values, (std::vector<float>{0.25f, 0.5f}));
}

TEST_F(BindablePropertyTest, SetValueWithoutEventTellsNobodyButCountsForTheNextCompare) {
    // The native-ad panel's pattern: reset silently, then set, so equal grants are announced twice.
    BindableProperty<int> rewarded(0);
    Heard<int> heard;
    rewarded.Register(heard.Listener());
    for (int grant = 0; grant < 2; ++grant) {
        rewarded.SetValueWithoutEvent(0);
        rewarded.Value(100);
    }
    EXPECT_EQ(heard.values, (std::vector<int>{100, 100}));
}

TEST_F(BindablePropertyTest, ArgumentLessListenerHearsEachChange) {
    BindableProperty<int> value;
    IEasyEvent& asEvent = value;
    int changes = 0;
    auto handle = asEvent.Register([&] { ++changes; });
    value.Value(1);
    value.Value(1);
    value.Value(2);
    EXPECT_EQ(changes, 2);
    handle.UnRegister();
    value.Value(3);
    EXPECT_EQ(changes, 2);
}

TEST_F(BindablePropertyTest, ReadOnlyViewSeesTheValueAndItsChanges) {
    BindableProperty<bool> loaded;
    IReadonlyBindableProperty<bool>& view = loaded;
    Heard<bool> heard;
    view.Register(heard.Listener());
    loaded.Value(true);
    EXPECT_TRUE(view.Value());
    EXPECT_EQ(heard.values, std::vector<bool>{true});
}

TEST(ComparerAutoRegister, RunsAsAHookBeforeTheFirstScene) {
    // Any program with a bindable value links the hook: the float comparer is the table's again.
    BindableProperty<float>::SetComparer([](const float&, const float&) { return true; });
    engine::RunLoadTimeHooks(engine::LoadTimePhase::BeforeSceneLoad);
    BindableProperty<float> value(0.0f);
    Heard<float> heard;
    value.Register(heard.Listener());
    value.Value(1.0f);
    EXPECT_EQ(heard.values, std::vector<float>{1.0f});
}

}  // namespace
