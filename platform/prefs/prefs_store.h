#pragma once
// One key-value store on one SQLite database: table prefs(key TEXT PRIMARY KEY, type INTEGER, value)
// where `type` tags the value as an int (1), a float (2) or a string (3). A read asks for one type
// and finds nothing when the key is missing or holds another type.
//
// Durability: the file runs in WAL mode with synchronous=NORMAL and every write is its own
// transaction, committed before the call returns. A commit under WAL is a write() into the -wal
// file, so once a Set returns the value is in the operating system's hands: killing the process
// cannot lose it (only an OS crash or power cut can roll back the latest commits, never corrupt the
// file). Checkpoint folds the WAL back into the main file and is never needed for safety.
//
// Opening: a file that is not a database, fails PRAGMA quick_check or carries another schema is
// moved aside to "<name>.corrupt-<yyyyMMdd-HHmmss>" (with its -wal/-shm files), an error naming both
// paths is logged, and a fresh store is made in its place. A file that cannot be opened or written
// at all (missing permission, a folder in the way, a read-only file) is an error for the caller.
//
// Not thread-safe: PlayerPrefs serialises its use.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/sqlite.h"

namespace engine {

class PrefsStore {
  public:
    struct Opened;
    static Opened OpenFile(const std::filesystem::path& file);
    static Opened OpenInMemory();

    // Empty when the key is missing, holds another type, or cannot be read (logged).
    std::optional<std::string> GetString(std::string_view key);
    std::optional<std::int32_t> GetInt(std::string_view key);
    std::optional<float> GetFloat(std::string_view key);
    bool Has(std::string_view key);

    // Each returns once the change is committed; false when it failed (logged).
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, std::int32_t value);
    bool SetFloat(std::string_view key, float value);
    bool Delete(std::string_view key);
    bool DeleteAll();
    bool Checkpoint();

  private:
    enum class ValueType : std::int64_t { Int = 1, Float = 2, String = 3 };

    // Why a connection failed, and whether the file itself is at fault.
    struct ConnectFailure {
        std::string reason;
        bool damaged = false;
    };

    PrefsStore() = default;
    std::optional<ConnectFailure> Connect(const std::string& path);
    bool Find(sqlite::Statement::Use& use, std::string_view key);
    template <typename T, typename Read>
    std::optional<T> ReadAs(std::string_view key, ValueType type, Read read);
    template <typename Value>
    bool Write(std::string_view key, ValueType type, Value value);
    // `key` names the entry in the error line, if the change is about one.
    bool Run(sqlite::Statement::Use& use, std::string_view what, std::optional<std::string_view> key);

    std::string path_;
    sqlite::Database db_;  // declared first so it closes after the statements are finalized
    sqlite::Statement select_;
    sqlite::Statement upsert_;
    sqlite::Statement remove_;
    sqlite::Statement clear_;
};

struct PrefsStore::Opened {
    std::optional<PrefsStore> store;
    std::string error;  // why there is no store, naming the file
};

}  // namespace engine
