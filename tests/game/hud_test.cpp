// The HUD's add-time button: the rewarded ad it asks for, the 30 s its reward gives through the
// event bus, and its listeners and reward bound to the HUD's life.
#include "game/event_bus.h"
#include "platform/ui/image.h"
#include "tests/game/play_fixture.h"

namespace game_test {
namespace {

using game::EventBus;
using game::GameEventId;
using Calls = std::vector<std::string>;

class HudTest : public PlayTest {
  protected:
    bool ClickAddTime() { return harness.Click("Level/Canvas/HUD/control/Addtime"); }
};

// The reward is worth 30: 20 becomes 50. The click itself changes nothing, and an ad that ends
// without a reward leaves the 50 alone. No frames run between the steps, so the clock cannot drift
// and the values can be compared directly.
TEST_F(HudTest, TheAddTimeRewardAddsThirtySeconds) {
    Driving(1);
    timer().LeftTime = 20;
    timer().LeftTime2 = 0;
    EXPECT_TRUE(ClickAddTime());
    EXPECT_EQ(facade.calls(), Calls{"ShowRewardedAd GetMoney"});
    EXPECT_FLOAT_EQ(timer().LeftTime, 20) << "nothing before the reward";
    EXPECT_TRUE(facade.Reward());
    EXPECT_FLOAT_EQ(timer().LeftTime, 50);

    EXPECT_TRUE(ClickAddTime());
    EXPECT_TRUE(facade.FailRewarded()) << "no reward, no failure callback: nothing happens";
    EXPECT_FLOAT_EQ(timer().LeftTime, 50);
}

// The reward does not look at gameState: 10 becomes 40 although the state is pause.
TEST_F(HudTest, TheButtonWorksWhileTheClockIsPaused) {
    Driving(1);
    game::Timer::gameState() = game::GameState::pause;
    timer().LeftTime = 10;
    ClickAddTime();
    facade.Reward();
    EXPECT_FLOAT_EQ(timer().LeftTime, 40);
}

TEST_F(HudTest, TheHintFollowsTheWarningEvents) {
    Driving(1);
    // The material is fetched once and read again after each event, so the listeners have to
    // change this same material for the test to see it.
    const auto material = Get<engine::Image>("Canvas/HUD/control/Addtime").material();
    EXPECT_FLOAT_EQ(material->GetFloat("_bShow"), 0.0f);
    EventBus::Raise(GameEventId::TIME_WARING);
    EXPECT_FLOAT_EQ(material->GetFloat("_bShow"), 1.0f);
    EventBus::Raise(GameEventId::TIME_WARING_Cancel);
    EXPECT_FLOAT_EQ(material->GetFloat("_bShow"), 0.0f);
}

// The bus keeps entries whose owners are gone, so a HUD that did not remove its own listeners
// would push the count to 3 by the third load. A steady 1 shows that each one cleans up.
TEST_F(HudTest, EachHudLeavesTheBusWithItsScene) {
    for (int load = 0; load < 3; ++load) {
        Play(1);
        EXPECT_EQ(EventBus::ListenerCount(GameEventId::TIME_WARING), 1u);
        EXPECT_EQ(EventBus::ListenerCount(GameEventId::TIME_WARING_Cancel), 1u);
    }
    harness.LoadScene("Main");
    EXPECT_EQ(EventBus::ListenerCount(GameEventId::TIME_WARING), 0u);
    EXPECT_EQ(EventBus::ListenerCount(GameEventId::TIME_WARING_Cancel), 0u);
}

TEST_F(HudTest, ARewardThatArrivesAfterItsSceneHasGoneDoesNothing) {
    Driving(1);
    ClickAddTime();
    // The ad is still open when its scene is replaced, so the reward below arrives for a HUD that
    // no longer exists.
    controls().Restart();
    harness.RunFrames(2);
    const float left = timer().LeftTime;
    // Cleared after the new scene is running, so the error count covers just the late reward.
    harness.log().Clear();
    EXPECT_TRUE(facade.Reward());
    EXPECT_FLOAT_EQ(timer().LeftTime, left)
        << "the new scene's countdown is not given the old scene's reward";
    EXPECT_EQ(harness.log().Count(engine::LogType::Error) + harness.log().Count(engine::LogType::Exception),
              0u);
}

TEST_F(HudTest, WithoutItsButtonTheHudStopsWithAnErrorAndListensToNothing) {
    // Load is used so that the button can be destroyed before the HUD's first frame looks for it.
    // The failure must come before the HUD adds its listener, since the count stays at 0.
    Load(1);
    engine::Object::DestroyImmediate(Find("Canvas/HUD/control/Addtime"));
    harness.RunFrames(1);
    EXPECT_TRUE(harness.log().Contains(engine::LogType::Exception, "UIMain"));
    EXPECT_EQ(EventBus::ListenerCount(GameEventId::TIME_WARING), 0u);
}

}  // namespace
}  // namespace game_test
