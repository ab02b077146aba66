/*
 * Exercises PlayerPrefs from the outside, through its static calls. The fixture tests run on a
 * store in memory that is opened before and closed after each of them, so what one test sets is
 * gone for the next. The PlayerPrefsLocation tests use real files instead: they change environment
 * variables or name a path in a scratch folder, then look at where the store lands and what
 * callers get when it cannot open. The open store is shared by the whole process, so a test that
 * depends on which one is in use has to close or replace it first.
 */
#include "platform/prefs/player_prefs.h"

#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/platform/prefs/prefs_test_support.h"
#include "tests/support/log_capture.h"

using engine::LogType;
using engine::PlayerPrefs;
using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// The store lives behind static calls, so the fixture has no member for it. A failed ASSERT in
// SetUp keeps the test body from running against whatever store is left.
class PlayerPrefsTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(PlayerPrefs::OpenInMemory()); }
    void TearDown() override { PlayerPrefs::Close(); }
};

// Keys and values that break code which builds SQL from text or stops at a NUL.
const std::string kAwkwardKeys[] = {
    "",
    "level1",
    "Level1",  // keys are case-sensitive
    "it's",
    "\"quoted\"",
    "x'); DROP TABLE prefs; --",
    "%_ wildcards *?",
    "?1",
    "nul\0inside"s,
    "Grüße 東京 🚌",
    std::string(10'000, 'k'),
};

// The s suffix keeps the embedded NUL: that value is 10 bytes long, where a plain literal would
// end after 3. The last value is 1 << 20 bytes, or 1 MiB.
const std::string kAwkwardValues[] = {
    "",
    "unlocked",
    "'; DELETE FROM prefs WHERE '1'='1",
    "line\nbreak\ttab",
    "nul\0inside"s,
    "Grüße 東京 🚌",
    std::string(1 << 20, 'v'),
};

// Plain == is wrong at two points: NaN differs from itself, and -0.0f equals 0.0f. So NaN matches
// any NaN, whatever its bits, and other values must agree in sign too. If b alone is NaN, a == b
// is already false.
bool SameFloat(float a, float b) {
    return std::isnan(a) ? std::isnan(b) : a == b && std::signbit(a) == std::signbit(b);
}

}  // namespace

// Without a second argument the defaults are the empty string, 0 and 0.0f. HasKey comes last to
// show that reading with a fallback does not store it.
TEST_F(PlayerPrefsTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    EXPECT_EQ(PlayerPrefs::GetString("missing", "fallback"), "fallback");
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("missing", 1.5f), 1.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
}

TEST_F(PlayerPrefsTest, StringsRoundTripUnderAwkwardKeys) {
    // Every key gets its own value; reading all of them back afterwards shows no key hit another.
    std::size_t n = 0;
    for (const auto& key : kAwkwardKeys)
        PlayerPrefs::SetString(key, kAwkwardValues[n++ % std::size(kAwkwardValues)]);
    // The counter starts again so that the second pass pairs each key with the value the first
    // pass gave it; both loops must walk the keys in the same order.
    n = 0;
    for (const auto& key : kAwkwardKeys) {
        // Failure messages show 40 bytes at most, as one key is 10,000 bytes long.
        EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key.substr(0, 40);
        EXPECT_EQ(PlayerPrefs::GetString(key, "default"), kAwkwardValues[n++ % std::size(kAwkwardValues)])
            << key.substr(0, 40);
    }
    // "nul" was never set. If it were found, the key with the NUL inside would have been cut at
    // its third character.
    EXPECT_FALSE(PlayerPrefs::HasKey("nul"));
    for (const auto& value : kAwkwardValues) {
        PlayerPrefs::SetString("value", value);
        EXPECT_EQ(PlayerPrefs::GetString("value", "default"), value) << value.substr(0, 40);
    }
}

// The defaults 99 and 99.0f are not among the values tested, so a value that was not stored cannot
// pass as one that was.
TEST_F(PlayerPrefsTest, IntsAndFloatsRoundTripExactly) {
    for (const int value : {0, 1, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        PlayerPrefs::SetInt("int", value);
        EXPECT_EQ(PlayerPrefs::GetInt("int", 99), value);
    }
    for (const float value :
         {0.1f, -0.0f, 1.0f / 3.0f, std::numeric_limits<float>::max(),
          std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        PlayerPrefs::SetFloat("float", value);
        EXPECT_TRUE(SameFloat(PlayerPrefs::GetFloat("float", 99.0f), value)) << value;
    }
}

// Nothing is converted: the string "7" does not read as the int 7, nor the int 5 as 5.0f. The
// HasKey checks at the end show that the defaults came from the type and not from a lost entry.
TEST_F(PlayerPrefsTest, ReadingAnotherTypeGivesTheDefault) {
    PlayerPrefs::SetInt("int", 5);
    PlayerPrefs::SetFloat("float", 2.5f);
    PlayerPrefs::SetString("string", "7");
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.0f), -1.0f);
    for (const char* key : {"int", "float", "string"}) EXPECT_TRUE(PlayerPrefs::HasKey(key)) << key;
}

// A key holds one value of one type. After the string is set the int 2 is gone, and after the int
// 3 is set "blue" is gone, so neither type leaves an old value behind.
TEST_F(PlayerPrefsTest, SettingAnotherTypeReplacesValueAndType) {
    PlayerPrefs::SetInt("color", 2);
    PlayerPrefs::SetString("color", "blue");
    EXPECT_EQ(PlayerPrefs::GetString("color"), "blue");
    EXPECT_EQ(PlayerPrefs::GetInt("color", -1), -1);
    PlayerPrefs::SetInt("color", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("color"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("color", "none"), "none");
}

TEST_F(PlayerPrefsTest, DeleteKeyRemovesOnlyThatKey) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    // Deleting a key that does not exist has no effect on the others.
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
}

TEST_F(PlayerPrefsTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::SetInt("a", 3);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 3);
}

TEST_F(PlayerPrefsTest, CallsFromManyThreadsAreSerialised) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // Captured by value, since the loop goes on changing t while the thread runs.
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                const std::string key = "t" + std::to_string(t) + "/" + std::to_string(i);
                PlayerPrefs::SetInt(key, i);
                // A worker that reads back something else leaves its key in the store, so the
                // check after the joins can name it. The four threads write 200 keys each and
                // share none of them, apart from this one.
                if (PlayerPrefs::GetInt(key, -1) != i) PlayerPrefs::SetString("mismatch", key);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_FALSE(PlayerPrefs::HasKey("mismatch")) << PlayerPrefs::GetString("mismatch");
    for (int t = 0; t < 4; ++t) EXPECT_EQ(PlayerPrefs::GetInt("t" + std::to_string(t) + "/199", -1), 199);
}

// BUSGAME_DATA_DIR wins and is used as it stands, while the other two get a busgame folder below
// them. An empty variable counts as unset, and a relative XDG_DATA_HOME is passed over in favour
// of HOME.
TEST(PlayerPrefsLocation, DefaultFileFollowsTheEnvironment) {
    struct Case {
        const char* dataDir;
        const char* xdg;
        const char* home;
        const char* file;
    };
    const Case cases[] = {
        {"/data", "/xdg", "/home/u", "/data/prefs.sqlite"},
        {nullptr, "/xdg", "/home/u", "/xdg/busgame/prefs.sqlite"},
        {"", "/xdg", "/home/u", "/xdg/busgame/prefs.sqlite"},
        {nullptr, nullptr, "/home/u", "/home/u/.local/share/busgame/prefs.sqlite"},
        {nullptr, "", "/home/u", "/home/u/.local/share/busgame/prefs.sqlite"},
        {nullptr, "relative", "/home/u", "/home/u/.local/share/busgame/prefs.sqlite"},
    };
    for (const auto& c : cases) {
        prefs_test::ScopedEnv dataDir("BUSGAME_DATA_DIR", c.dataDir);
        prefs_test::ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        prefs_test::ScopedEnv home("HOME", c.home);
        EXPECT_EQ(PlayerPrefs::DefaultFile(), fs::path(c.file)) << c.file;
    }
}

TEST(PlayerPrefsLocation, FirstUseOpensTheDefaultFileAndItPersists) {
    prefs_test::TempDir dir;
    prefs_test::ScopedEnv dataDir("BUSGAME_DATA_DIR", (dir / "nested" / "data").c_str());
    // Without this, a store left open by earlier code would take the write and the default file
    // would not be opened.
    PlayerPrefs::Close();
    // There is no call to Open: the first Set opens the default file and creates the two missing
    // folders above it. After the next Close, the Get opens it again in the same way.
    PlayerPrefs::SetString("level2", "unlocked");
    EXPECT_TRUE(fs::exists(dir / "nested" / "data" / "prefs.sqlite"));
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetString("level2"), "unlocked");
    PlayerPrefs::Close();
}

TEST(PlayerPrefsLocation, AStoreThatCannotBeOpenedIsReportedAndGivesDefaults) {
    prefs_test::TempDir dir;
    std::ofstream(dir / "plain-file") << "not a folder";
    fs::create_directories(dir / "folder-in-the-way" / "prefs.sqlite");
    fs::create_directories(dir / "read-only");
    fs::permissions(dir / "read-only", fs::perms::owner_read | fs::perms::owner_exec);

    struct Case {
        const char* what;
        fs::path file;
        bool needsPermissions;  // root writes through permission bits
    };
    const Case cases[] = {
        {"a file where the folder should be", dir / "plain-file" / "prefs.sqlite", false},
        {"a folder where the file should be", dir / "folder-in-the-way" / "prefs.sqlite", false},
        {"a folder without write permission", dir / "read-only" / "prefs.sqlite", true},
    };
    for (const auto& c : cases) {
        if (c.needsPermissions && geteuid() == 0) continue;
        // Made anew for each case, so the count of one error covers Open and the three calls after
        // it: they must not report the failure again.
        testing_support::LogCapture log;
        const auto opened = PlayerPrefs::Open(c.file);
        EXPECT_FALSE(opened) << c.what;
        EXPECT_NE(opened.error.find(c.file.parent_path().string()), std::string::npos)
            << c.what << ": " << opened.error;
        PlayerPrefs::SetInt("k", 5);
        // The 5 was dropped. Reading 5 here would mean that the calls had fallen back to some
        // other store after the failed Open.
        EXPECT_EQ(PlayerPrefs::GetInt("k", 4), 4) << c.what;
        EXPECT_FALSE(PlayerPrefs::HasKey("k")) << c.what;
        EXPECT_EQ(log.Count(LogType::Error), 1u) << c.what;
        EXPECT_TRUE(log.Contains(LogType::Error, opened.error)) << c.what;
    }
    EXPECT_TRUE(fs::is_directory(dir / "folder-in-the-way" / "prefs.sqlite"))
        << "a folder is never moved aside";
    fs::permissions(dir / "read-only", fs::perms::owner_all);
    PlayerPrefs::Close();
}
