#include "tests/sdk/sdk_java_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/java/android_java_class.h"
#include "sdk/core/sdk_settings.h"

namespace sdk_test {

void SdkJavaTest::SetUp() {
    StandInsTest::SetUp();
    engine::Engine::Reset(clock_);
    auto parsed = SDK::Core::SDKSettings::Parse(R"({"adSdk": "VANTO"})");
    ASSERT_TRUE(parsed.settings) << parsed.error;
    SDK::Core::SDKSettings::ReplaceInstance(std::move(parsed.settings));
}

void SdkJavaTest::TearDown() {
    SDK::Core::SDKSettings::ReplaceInstance(nullptr);
    engine::Engine::Reset(std::make_shared<engine::VirtualClock>());
    StandInsTest::TearDown();
}

void SdkJavaTest::RunFrame() {
    clock_->Advance(0.02);
    engine::FrameLoop::RunFrame();
}

std::vector<std::string> SdkJavaTest::Journal() const {
    std::istringstream in(standIns.CallStatic<std::string>("journalText"));
    std::vector<std::string> calls;
    for (std::string line; std::getline(in, line);) calls.push_back(line);
    return calls;
}

std::vector<std::string> SdkJavaTest::SdkLines() const {
    std::vector<std::string> lines;
    for (const auto& message : log_.Messages()) {
        if (message.starts_with("SDKDebug: ")) lines.push_back(message);
    }
    return lines;
}

void SdkJavaTest::LoseTheActivity() const {
    const auto loader = engine::AndroidJavaClass("java.lang.ClassLoader")
                            .CallStatic<engine::AndroidJavaObject>("getSystemClassLoader");
    engine::AndroidJavaClass("java.lang.Class")
        .CallStatic<engine::AndroidJavaObject>("forName", "com.busgame.engine.GamePlayer", true, loader)
        .Call<engine::AndroidJavaObject>("getField", "currentActivity")
        .Call("set", nullptr, nullptr);
}

}  // namespace sdk_test
