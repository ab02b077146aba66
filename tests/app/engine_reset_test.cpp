// An engine reset gives every area what a fresh process has, whatever the area was asked to do
// and whether or not it had made anything yet: the gravity set before any physics world existed,
// the quit request, the vibration count, the asset root and the rest.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/analytics/game_analytics.h"
#include "platform/analytics/game_analytics_control.h"
#include "platform/app/application.h"
#include "platform/app/handheld.h"
#include "platform/app/player.h"
#include "platform/app/social.h"
#include "platform/app/system_info.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/asset_paths.h"
#include "platform/scene/resources.h"
#include "platform/ui/screen.h"

namespace {

using namespace engine;

// One row of the table: `change` moves an area away from its starting value through the public
// calls, and `fresh` tells whether it is back there. `fresh` must be false right after `change`,
// or the row would prove nothing about the reset.
struct Area {
    const char* name;
    std::function<void()> change;
    std::function<bool()> fresh;
};

TEST(EngineReset, EveryAreaIsFreshAgain) {
    const Player player;
    // Read before the override in the table, because the model depends on the machine and cannot
    // be written as a constant. The row's lambda holds a reference to it, so it has to outlive the
    // loop.
    const std::string machineModel = SystemInfo::deviceModel();
    // Where the starting value is fixed, a row compares with it, such as a gravity of -9.81 or a
    // width of 1920. The asset root is only checked to differ from the one set. The gravity row
    // stands first, so no earlier row can have touched physics.
    const Area areas[] = {
        {"gravity set before any world",
         [] {
             Physics::SetGravity({0, -1.62f, 0});
         },
         [] { return Physics::gravity() == Vector3(0, -9.81f, 0); }},
        {"ray queries and triggers", [] { Physics::SetQueriesHitTriggers(false); },
         [] { return Physics::queriesHitTriggers(); }},
        {"quit request", [] { Application::Quit(4); },
         [] { return !Application::isQuitRequested() && Application::exitCode() == 0; }},
        {"vibrations", [] { Handheld::Vibrate(); }, [] { return Handheld::vibrationCount() == 0; }},
        {"asset root", [] { AssetPaths::SetRoot("/elsewhere"); },
         [] { return AssetPaths::Root() != "/elsewhere"; }},
        {"screen", [] { Screen::SetResolution(640, 480); }, [] { return Screen::width() == 1920; }},
        {"listener", [] { AudioListener::SetVolume(0.2f); }, [] { return AudioListener::volume() == 1.0f; }},
        {"input settings", [] { Input::SetMultiTouchEnabled(false); },
         [] { return Input::multiTouchEnabled(); }},
        {"device values",
         [] {
             SystemInfo::Override({"Phone X", "Android", "abc"});
         },
         [&machineModel] { return SystemInfo::deviceModel() == machineModel; }},
        {"social journal", [] { Social::ShowLeaderboardUI(); },
         [] { return SocialControl::Journal().empty(); }},
        {"analytics client", [] { analytics::GameAnalytics::Initialize("key", "secret"); },
         [] { return !analytics::GameAnalytics::IsInitialized(); }},
        {"loaded assets", [] { Resources::Add("Note", std::make_unique<TextAsset>("Note", "x")); },
         [] { return !Resources::Load<TextAsset>("Note"); }},
    };
    for (const Area& area : areas) {
        area.change();
        // Stops the whole test, since a reset after a change that did nothing would pass without
        // testing anything. For the listener, volume 0.2 must read as not fresh here, and 1.0 must
        // be back after the reset.
        ASSERT_FALSE(area.fresh()) << area.name << ": the change did not take";
        // Resetting inside the loop keeps one row's change from reaching the next, and the new
        // clock carries no time over.
        Engine::Reset(std::make_shared<VirtualClock>());
        // Does not stop the loop, so one run names all the areas that failed to come back.
        EXPECT_TRUE(area.fresh()) << area.name;
    }
}

}  // namespace
