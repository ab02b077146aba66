#include "tests/sdk/sdk_java_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/java/android_java_class.h"
#include "sdk/core/sdk_settings.h"

namespace sdk_test {

void SdkJavaTest::SetUp() {
    StandInsTest::SetUp();
    player_.emplace(engine::PlayerOptions{.clock = clock_, .runLoadTimeHooks = false});
    auto parsed = SDK::Core::SDKSettings::Parse(R"({"adSdk": "VANTO"})");
    ASSERT_TRUE(parsed.settings) << parsed.error;
    SDK::Core::SDKSettings::ReplaceInstance(std::move(parsed.settings));
}

void SdkJavaTest::TearDown() {
    player_.reset();
    StandInsTest::TearDown();
}

void SdkJavaTest::RunFrame() {
    player_->RunFrame(0.02);
}

// The journal arrives as one text; splitting at newlines gives one entry per call, and an empty
// text gives an empty list.
std::vector<std::string> SdkJavaTest::Journal() const {
    std::istringstream in(standIns.CallStatic<std::string>("journalText"));
    std::vector<std::string> calls;
    for (std::string line; std::getline(in, line);) calls.push_back(line);
    return calls;
}

// Keeps the "SDKDebug: " tag on each line, which callers match on.
std::vector<std::string> SdkJavaTest::SdkLines() const {
    std::vector<std::string> lines;
    for (const auto& message : log_.Messages()) {
        if (message.starts_with("SDKDebug: ")) lines.push_back(message);
    }
    return lines;
}

// Clears the static field by reflection: the first null is the object, which a static field does
// not need, and the second is the new value.
void SdkJavaTest::LoseTheActivity() const {
    const auto loader = engine::AndroidJavaClass("java.lang.ClassLoader")
                            .CallStatic<engine::AndroidJavaObject>("getSystemClassLoader");
    engine::AndroidJavaClass("java.lang.Class")
        .CallStatic<engine::AndroidJavaObject>("forName", "com.busgame.engine.GamePlayer", true, loader)
        .Call<engine::AndroidJavaObject>("getField", "currentActivity")
        .Call("set", nullptr, nullptr);
}

}  // namespace sdk_test
