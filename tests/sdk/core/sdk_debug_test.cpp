#include "sdk/core/sdk_debug.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/log_capture.h"

namespace {

using engine::LogType;
using SDK::Core::SDKDebug;

TEST(SDKDebug, PrefixesEveryLevelWithTheTag) {
    testing_support::LogCapture log;
    SDKDebug::Log("info");
    SDKDebug::LogWarning(std::string("warn"));
    SDKDebug::LogError("x");
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].type, LogType::Log);
    EXPECT_EQ(lines[0].message, "SDKDebug: info");
    EXPECT_EQ(lines[1].type, LogType::Warning);
    EXPECT_EQ(lines[1].message, "SDKDebug: warn");
    EXPECT_EQ(lines[2].type, LogType::Error);
    EXPECT_EQ(lines[2].message, "SDKDebug: x");
}

TEST(SDKDebug, NullMessageEndsTheLineAfterTheColonAndBlank) {
    testing_support::LogCapture log;
    const char* none = nullptr;
    SDKDebug::Log(none);
    SDKDebug::Log(nullptr);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"SDKDebug: ", "SDKDebug: "}));
}

TEST(SDKDebug, ValuesUseTheRuntimeTextRules) {
    testing_support::LogCapture log;
    SDKDebug::Log(true);
    SDKDebug::Log(0.3f);
    SDKDebug::Log(-42);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"SDKDebug: True", "SDKDebug: 0.3", "SDKDebug: -42"}));
}

TEST(SDKDebug, ExceptionsGoUnprefixedAtExceptionLevel) {
    testing_support::LogCapture log;
    SDKDebug::LogException(std::runtime_error("boom"));
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].type, LogType::Exception);
    EXPECT_EQ(lines[0].message.find("SDKDebug"), std::string::npos);
    EXPECT_NE(lines[0].message.find("boom"), std::string::npos);
}

}  // namespace
