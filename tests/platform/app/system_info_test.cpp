/*
 * These tests pin the device identifier to a keyed hash of the machine id, so the raw id does not
 * leak into it. The MachineIdFile fixture writes sample contents to a temporary file for
 * ReadMachineId, and the DeviceIdentifier tests call the derivation directly with fixed inputs.
 * The SystemInfo tests then compare what the engine reports with that same derivation, or with an
 * override that an engine reset drops.
 */
#include "platform/app/system_info.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/app/application.h"
#include "platform/app/device_identifier.h"
#include "platform/app/player.h"
#include "platform/core/engine.h"

namespace {

using engine::DeriveDeviceIdentifier;
using engine::ReadMachineId;
using engine::SystemInfo;

constexpr const char* kMachineId = "0123456789abcdef0123456789abcdef";

// An empty string passes, so the length has to be checked separately. The casts matter because the
// cctype functions are undefined for negative char values.
bool IsLowerHex(const std::string& text) {
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

class MachineIdFile : public ::testing::Test {
  protected:
    // The unnamed stream is destroyed at the end of the statement, so the content is on disk
    // before the path is handed to a reader. Each call truncates the file, so one case leaves
    // nothing for the next.
    std::string Write(const std::string& content) {
        std::ofstream(path_, std::ios::binary) << content;
        return path_.string();
    }
    void TearDown() override { std::filesystem::remove(path_); }

    // The process id keeps test processes running side by side from overwriting each other's file.
    std::filesystem::path path_ =
        std::filesystem::temp_directory_path() / ("busgame-machine-id-" + std::to_string(::getpid()));
};

TEST_F(MachineIdFile, AcceptsOnlyThirtyTwoHexDigits) {
    EXPECT_EQ(ReadMachineId(Write(std::string(kMachineId) + "\n")), kMachineId);
    EXPECT_EQ(ReadMachineId(Write(kMachineId)), kMachineId);
    EXPECT_EQ(ReadMachineId(Write("")), std::nullopt);
    EXPECT_EQ(ReadMachineId(Write("uninitialized\n")), std::nullopt);
    EXPECT_EQ(ReadMachineId(Write(std::string(kMachineId) + "0\n")), std::nullopt);
    // One trailing newline is accepted above, but a second one makes the content malformed.
    EXPECT_EQ(ReadMachineId(Write(std::string(kMachineId) + "\n\n")), std::nullopt);
    EXPECT_EQ(ReadMachineId(path_.string() + ".missing"), std::nullopt);
}

TEST(DeviceIdentifier, IsStablePerApplicationAndHidesTheMachineId) {
    const auto id = DeriveDeviceIdentifier(kMachineId, "com.tarvolen.drive");
    // 32 hex digits are 16 bytes, half of a SHA-256 digest.
    EXPECT_EQ(id.size(), 32u);
    EXPECT_TRUE(IsLowerHex(id)) << id;
    EXPECT_EQ(id, DeriveDeviceIdentifier(kMachineId, "com.tarvolen.drive"));
    EXPECT_NE(id, DeriveDeviceIdentifier(kMachineId, "com.example.other"));
    EXPECT_NE(id, DeriveDeviceIdentifier("fedcba9876543210fedcba9876543210", "com.tarvolen.drive"));
    EXPECT_NE(id, kMachineId);
    EXPECT_EQ(id.find("0123456789abcdef"), std::string::npos);
}

TEST(DeviceIdentifier, MatchesHmacSha256) {
    // RFC 4231 test case 2: key "Jefe", data "what do ya want for nothing?".
    EXPECT_EQ(DeriveDeviceIdentifier("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c7");
}

TEST(SystemInfo, IdentifierOfThisMachineIsDerivedNotCopied) {
    const engine::Player player;
    const auto machineId = ReadMachineId("/etc/machine-id");
    // A host whose file is absent or malformed skips the test instead of failing it.
    if (!machineId) GTEST_SKIP() << "no machine id here";
    const auto id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id, DeriveDeviceIdentifier(*machineId, engine::Application::identifier()));
    EXPECT_EQ(id.find(machineId->substr(0, 8)), std::string::npos);
    EXPECT_FALSE(SystemInfo::deviceModel().empty());
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
}

TEST(SystemInfo, OverrideStandsUntilAnEngineReset) {
    const engine::Player player;
    SystemInfo::Override({"Phone X", "Android OS 13 / API-33", "abc"});
    EXPECT_EQ(SystemInfo::deviceModel(), "Phone X");
    EXPECT_EQ(SystemInfo::operatingSystem(), "Android OS 13 / API-33");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "abc");
    engine::Engine::Reset(std::make_shared<engine::VirtualClock>());
    // Comparing against the override alone keeps this test independent of whether the host has a
    // machine id.
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), "abc");
}

}  // namespace
