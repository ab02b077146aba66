/*
 * Checks that the player's frame loop updates input once a frame on unscaled time, and that an
 * engine reset clears keys, axes and the installed source.
 */
#include <memory>

#include <gtest/gtest.h>

#include "platform/app/player.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"

namespace {

using engine::Input;
using engine::InputSystem;
using engine::KeyCode;

TEST(InputFrameHooks, TheFrameLoopAdvancesInputOnUnscaledTimeAndEngineResetClearsIt) {
    auto clock = std::make_shared<engine::VirtualClock>();
    engine::Player player({.clock = clock});
    auto source = std::make_shared<engine::ScriptedInputSource>();
    InputSystem::SetSource(source);

    source->SetKey(KeyCode::RightArrow, true);
    engine::Time::SetTimeScale(0.0f);  // paused: the axis still moves
    player.RunFrame(0.02);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));
    // The axis climbs 3 units a second, so 0.02 s gives 0.06; a second update in the same frame
    // would already give 0.12.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.06f, 1e-6f) << "one input update a frame";
    player.RunFrame(0.02);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::RightArrow));
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.12f, 1e-6f);

    engine::Engine::Reset(clock);
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    // The scripted source still has the key set, so if it were still being polled this frame would
    // read the key as held.
    player.RunFrame(0.02);
    EXPECT_FALSE(Input::GetKey(KeyCode::RightArrow)) << "the reset dropped the source";
}

}  // namespace
