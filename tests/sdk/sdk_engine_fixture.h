#pragma once
// The SDK's main-thread parts under test: a reset engine on a virtual clock, an in-memory
// key-value store, the captured log and, unless a test holds other settings, the given settings
// as the SDK's settings asset. Frames advance real and game time by `step` seconds each.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/asset_paths.h"
#include "sdk/core/sdk_settings.h"
#include "tests/support/log_capture.h"

namespace sdk_test {

class SdkEngineTest : public ::testing::Test {
  protected:
    explicit SdkEngineTest(std::string_view settingsJson = "{}") : settingsJson_(settingsJson) {}

    void SetUp() override {
        engine::AssetPaths::SetRoot(BUSGAME_ASSET_DIR);
        engine::Engine::Reset(clock_);
        ASSERT_TRUE(engine::PlayerPrefs::OpenInMemory());
        auto parsed = SDK::Core::SDKSettings::Parse(settingsJson_);
        ASSERT_TRUE(parsed.settings) << parsed.error;
        SDK::Core::SDKSettings::ReplaceInstance(std::move(parsed.settings));
    }

    void TearDown() override {
        engine::Engine::Reset(std::make_shared<engine::VirtualClock>());
        SDK::Core::SDKSettings::ReplaceInstance(nullptr);
        engine::PlayerPrefs::Close();
    }

    void RunFrames(int count, double step = 0.25) {
        for (int i = 0; i < count; ++i) {
            clock_->Advance(step);
            engine::FrameLoop::RunFrame();
        }
    }

    // The SDK's lines ("SDKDebug: ..."), in order, with the tag cut off.
    std::vector<std::string> SdkLines() const {
        std::vector<std::string> lines;
        constexpr std::string_view prefix = "SDKDebug: ";
        for (const std::string& message : log_.Messages()) {
            if (message.starts_with(prefix)) lines.push_back(message.substr(prefix.size()));
        }
        return lines;
    }

    std::shared_ptr<engine::VirtualClock> clock_ = std::make_shared<engine::VirtualClock>();
    testing_support::LogCapture log_;

  private:
    std::string settingsJson_;
};

}  // namespace sdk_test
