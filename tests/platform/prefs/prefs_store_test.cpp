/*
 * Checks what the preference store leaves on disk: values outlive a reopen, entries reported by a
 * killed writer are still there, and a file that is no usable store is set aside for a new one.
 * SetEntry and EntryIsThere derive an entry's key, type and value from its number, so a test has
 * to remember just how many it wrote. The tests write through PlayerPrefs and then look at the
 * folder, the raw bytes or the database itself. Close the store before touching its file directly,
 * since recent writes may still be in the write-ahead log.
 */
#include "platform/prefs/prefs_store.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/prefs/player_prefs.h"
#include "platform/prefs/sqlite.h"
#include "tests/platform/prefs/prefs_test_support.h"
#include "tests/support/log_capture.h"

using engine::LogType;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The files in `dir` whose names start with `prefix`.
std::vector<fs::path> FilesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    }
    return found;
}

std::string FirstRow(const fs::path& file, const char* sql) {
    engine::sqlite::Database db;
    // Opened without the create flag, so a missing file gives "cannot open" and not a new, empty
    // database. Each failure comes back as text that shows up in the caller's comparison.
    if (!db.Open(file.string(), SQLITE_OPEN_READWRITE).Ok()) return "cannot open";
    engine::sqlite::Statement statement;
    if (!statement.Prepare(db, sql).Ok()) return "cannot prepare";
    engine::sqlite::Statement::Use use(statement);
    // The column is copied into a string before the statement goes, because SQLite owns the text
    // it hands out.
    return use.Step() == SQLITE_ROW ? std::string(use.ColumnText(0)) : "no row";
}

// Kills and reaps the child if the test leaves early.
class Child {
  public:
    explicit Child(pid_t pid) : pid_(pid) {}
    ~Child() {
        // Kill sets pid_ to -1, and the check matters: kill with -1 addresses every process the
        // user may signal.
        if (pid_ > 0) Kill();
    }
    // Two copies would each kill and reap the same pid, which the system may have given to another
    // process by then.
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // The wait status after SIGKILL.
    int Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        // Once this returns the child has ended and its end of the pipe is closed. If it had
        // exited by itself before the signal, the status shows that exit and not SIGKILL.
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return status;
    }

  private:
    pid_t pid_;
};

std::string Key(std::uint32_t i) {
    return "key/" + std::to_string(i);
}
// The padding varies the length: i = 199 adds 199 dots and i = 200 adds none.
std::string Text(std::uint32_t i) {
    return "value " + std::to_string(i) + std::string(i % 200, '.');
}

// Entry i holds a string, an int or a float by i % 3.
void SetEntry(std::uint32_t i) {
    switch (i % 3) {
        case 0:
            PlayerPrefs::SetString(Key(i), Text(i));
            break;
        case 1:
            PlayerPrefs::SetInt(Key(i), static_cast<int>(i) * 7);
            break;
        default:
            PlayerPrefs::SetFloat(Key(i), static_cast<float>(i) / 8.0f);
            break;
    }
}

// The defaults can't pass for stored values: Text is never empty, and the numbers written are
// never negative. Dividing by 8 is exact in a float for the entry numbers used here, so == is
// enough.
bool EntryIsThere(std::uint32_t i) {
    switch (i % 3) {
        case 0:
            return PlayerPrefs::GetString(Key(i)) == Text(i);
        case 1:
            return PlayerPrefs::GetInt(Key(i), -1) == static_cast<int>(i) * 7;
        default:
            return PlayerPrefs::GetFloat(Key(i), -1.0f) == static_cast<float>(i) / 8.0f;
    }
}

// TearDown closes the store before the members go, so the folder is not removed under an open
// database. file_ is built from dir_ and must stay declared after it.
class PrefsStoreFile : public ::testing::Test {
  protected:
    void TearDown() override { PlayerPrefs::Close(); }

    prefs_test::TempDir dir_;
    fs::path file_ = dir_ / "prefs.sqlite";
};

}  // namespace

TEST_F(PrefsStoreFile, ValuesSurviveReopening) {
    testing_support::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    for (std::uint32_t i = 0; i < 30; ++i) SetEntry(i);
    PlayerPrefs::DeleteKey(Key(4));
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    for (std::uint32_t i = 0; i < 30; ++i) {
        if (i != 4) {
            EXPECT_TRUE(EntryIsThere(i)) << i;
        }
    }
    EXPECT_FALSE(PlayerPrefs::HasKey(Key(4)));
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_TRUE(FilesStartingWith(dir_.path(), "prefs.sqlite.corrupt").empty());
}

TEST_F(PrefsStoreFile, KilledWriterLosesNothingItReportedSet) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // The store is first opened on either side after the fork, because an SQLite connection must
    // not be carried across one.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child writes until it is killed, reporting each entry once its Set has returned.
        close(pipeEnds[0]);
        if (!PlayerPrefs::Open(file_)) _exit(2);
        for (std::uint32_t i = 0; i < 10'000'000; ++i) {
            SetEntry(i);
            if (write(pipeEnds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
        }
        _exit(0);
    }
    Child child(pid);
    // The parent has to give up its copy of the write end. Otherwise the last read would wait for
    // ever, as a pipe reports its end once no writer is left.
    close(pipeEnds[1]);

    constexpr std::uint32_t kKillAfter = 500;
    std::uint32_t reported = 0;
    std::uint32_t next = 0;
    auto readReports = [&](std::uint32_t until) {
        std::uint32_t i = 0;
        while (next < until && read(pipeEnds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i)) {
            // An ASSERT in a lambda leaves just the lambda, so the count is checked again after
            // the call.
            ASSERT_EQ(i, next);
            reported = ++next;
        }
    };
    readReports(kKillAfter);
    ASSERT_EQ(reported, kKillAfter) << "the child stopped early";
    const int status = child.Kill();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended before the kill";
    readReports(UINT32_MAX);  // what it reported before it died, still in the pipe
    close(pipeEnds[0]);

    testing_support::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    std::uint32_t missing = 0;
    for (std::uint32_t i = 0; i < reported; ++i) {
        if (!EntryIsThere(i)) ++missing;
    }
    EXPECT_EQ(missing, 0u) << "of " << reported << " reported entries";
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    PlayerPrefs::Close();
    EXPECT_EQ(FirstRow(file_, "PRAGMA integrity_check"), "ok");
}

TEST_F(PrefsStoreFile, DamagedFileIsMovedAsideAndAFreshStoreOpens) {
    struct Case {
        const char* what;
        void (*damage)(const fs::path& file);
    };
    const Case cases[] = {
        {"garbage bytes",
         [](const fs::path& file) { WriteFile(file, std::string(8192, '\x5a') + "this is not a database"); }},
        {"a store with a scribbled page",
         [](const fs::path& file) {
             ASSERT_TRUE(PlayerPrefs::Open(file));
             for (std::uint32_t i = 0; i < 3000; ++i) PlayerPrefs::SetString(Key(i), Text(i));
             PlayerPrefs::Close();  // the last connection folds the WAL into the file
             // Pages of 4096 bytes are assumed: bytes 8192 to 16383 are overwritten, the third and
             // fourth page. The start of the file stays whole, so it still looks like a database,
             // and the damage lies further in.
             std::string bytes = ReadFile(file);
             ASSERT_GT(bytes.size(), 5u * 4096u);
             for (std::size_t i = 2 * 4096; i < 4 * 4096; ++i) bytes[i] = static_cast<char>(0xa5);
             WriteFile(file, bytes);
         }},
        {"another program's database",
         [](const fs::path& file) {
             engine::sqlite::Database db;
             ASSERT_TRUE(db.Open(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE).Ok());
             // This file is sound SQLite, but its prefs table has other columns. It is set aside
             // like a damaged one.
             ASSERT_TRUE(db.Execute("CREATE TABLE prefs (name TEXT, data BLOB)").Ok());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prefs_test::TempDir dir;
        const fs::path file = dir / "prefs.sqlite";
        c.damage(file);
        // Taken before Open, which moves the file away and puts a fresh store under its name.
        const std::string damagedBytes = ReadFile(file);

        testing_support::LogCapture log;
        const auto opened = PlayerPrefs::Open(file);
        ASSERT_TRUE(opened) << opened.error;
        const auto moved = FilesStartingWith(dir.path(), "prefs.sqlite.corrupt-");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(ReadFile(moved[0]) == damagedBytes) << "the damaged file is kept as it was";
        ASSERT_EQ(log.Count(LogType::Error), 1u);
        EXPECT_TRUE(log.Contains(LogType::Error, file.string()));
        EXPECT_TRUE(log.Contains(LogType::Error, moved[0].string()));

        EXPECT_FALSE(PlayerPrefs::HasKey(Key(0)));
        PlayerPrefs::SetString("level2", "unlocked");
        PlayerPrefs::Close();
        ASSERT_TRUE(PlayerPrefs::Open(file));
        EXPECT_EQ(PlayerPrefs::GetString("level2"), "unlocked");
        // Still one: the second Open accepted the new store and did not set it aside as well.
        EXPECT_EQ(FilesStartingWith(dir.path(), "prefs.sqlite.corrupt-").size(), 1u)
            << "the fresh store is kept";
        PlayerPrefs::Close();
    }
}

TEST_F(PrefsStoreFile, ASecondDamageGetsItsOwnName) {
    for (int round = 0; round < 2; ++round) {
        // The second round overwrites the fresh store that the first round opened, so that store
        // has to be closed before its bytes are replaced.
        PlayerPrefs::Close();
        WriteFile(file_, std::string(4096, '\x01'));
        ASSERT_TRUE(PlayerPrefs::Open(file_));
    }
    EXPECT_EQ(FilesStartingWith(dir_.path(), "prefs.sqlite.corrupt-").size(), 2u);
}
