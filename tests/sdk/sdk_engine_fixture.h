#pragma once
// The SDK's main-thread parts under test: an engine booted as the game boots (engine::Player) on a
// virtual clock with an in-memory key-value store and the captured log, but without the load-time
// hooks, so each test starts the SDK's parts itself; unless a test holds other settings, the given
// settings are the SDK's settings asset. Frames advance real and game time by `step` seconds each.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/player.h"
#include "platform/core/frame_loop.h"
#include "platform/core/time.h"
#include "sdk/core/sdk_settings.h"
#include "tests/support/log_capture.h"

namespace sdk_test {

class SdkEngineTest : public ::testing::Test {
  protected:
    explicit SdkEngineTest(std::string_view settingsJson = "{}") : settingsJson_(settingsJson) {}

    void SetUp() override { Boot(); }
    void TearDown() override { player_.reset(); }

    // A new run: the player shut down and booted again, with a fresh store and the same settings.
    void Restart() {
        player_->Restart();
        UseSettings();
    }

    void RunFrames(int count, double step = 0.25) { player_->RunFrames(count, step); }

    // The SDK's lines ("SDKDebug: ..."), in order, with the tag cut off.
    std::vector<std::string> SdkLines() const {
        std::vector<std::string> lines;
        constexpr std::string_view prefix = "SDKDebug: ";
        for (const std::string& message : log_.Messages()) {
            if (message.starts_with(prefix)) lines.push_back(message.substr(prefix.size()));
        }
        return lines;
    }
    // How often SdkLines() has exactly `line`.
    long SdkLineCount(std::string_view line) const {
        const std::vector<std::string> lines = SdkLines();
        return std::count(lines.begin(), lines.end(), line);
    }

    std::shared_ptr<engine::VirtualClock> clock_ = std::make_shared<engine::VirtualClock>();
    testing_support::LogCapture log_;

  private:
    void Boot() {
        player_.emplace(
            engine::PlayerOptions{.clock = clock_, .assets = BUSGAME_ASSET_DIR, .runLoadTimeHooks = false});
        UseSettings();
    }
    void UseSettings() {
        auto parsed = SDK::Core::SDKSettings::Parse(settingsJson_);
        ASSERT_TRUE(parsed.settings) << parsed.error;
        SDK::Core::SDKSettings::ReplaceInstance(std::move(parsed.settings));
    }

    std::string settingsJson_;
    std::optional<engine::Player> player_;
};

}  // namespace sdk_test
