/*
 * Stores typed key-value pairs in one SQLite table, through four statements prepared once per
 * connection. OpenFile drives the start: Connect opens and checks the file, and a failure marked
 * as damage gets the file moved aside and one more attempt with a fresh one. Reads go through Find
 * and ReadAs, which require the stored type to match the getter; writes and deletes go through
 * Run, which logs failures and turns them into false. The class does no locking of its own.
 */
#include "platform/prefs/prefs_store.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with. The getters rely on that when they check the column type.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
    "ROWID";
// How many columns the prefs table has, and how many of them are ours (none when there is no table).
constexpr std::string_view kColumns =
    "SELECT count(*), count(CASE WHEN name IN ('key', 'type', 'value') THEN 1 END) FROM "
    "pragma_table_info('prefs')";
constexpr std::string_view kSelect = "SELECT type, value FROM prefs WHERE key = ?1";
// Replaces the type along with the value, so setting a key as another type leaves one row, not
// two.
constexpr std::string_view kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr std::string_view kRemove = "DELETE FROM prefs WHERE key = ?1";
constexpr std::string_view kClear = "DELETE FROM prefs";

// A writer waiting on another process's lock (a second copy of the game) gives up after this.
constexpr int kBusyTimeoutMs = 2000;

// Only these codes allow the file to be moved aside. A lock or permission problem says nothing
// about the contents.
bool IsDamage(const sqlite::Result& result) {
    return result.Primary() == SQLITE_NOTADB || result.Primary() == SQLITE_CORRUPT;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    // Eight digits, a dash and six digits make 15 characters, well within the buffer, and names
    // made this way sort by time.
    const std::size_t size = std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return std::string(text, size);
}

// The database and the journal files SQLite keeps beside it; a stale WAL or journal left next to
// the fresh file would be replayed into it, so they move together.
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

// Moves `file` and its companions to "<file>.corrupt-<timestamp>[-n]"; the new name, or the error.
std::pair<fs::path, std::error_code> MoveAside(const fs::path& file) {
    const std::string base = file.string() + ".corrupt-" + Timestamp();
    fs::path target = base;
    std::error_code error;
    // Finds the first free name: the plain one, then "-2", "-3" and so on, for several moves
    // within one second.
    for (int n = 2; fs::exists(target, error) && !error; ++n) target = base + "-" + std::to_string(n);
    // The database itself goes first, so if it cannot be moved its companions stay beside it. The
    // target is in the same folder, which makes each move a plain rename.
    for (const char* suffix : kCompanions) {
        const fs::path from = file.string() + suffix;
        // A missing companion is normal and skipped, while a missing main file is left to fail in
        // the rename.
        if (*suffix != '\0' && !fs::exists(from, error)) continue;
        fs::rename(from, target.string() + suffix, error);
        if (error) break;
    }
    return {target, error};
}

}  // namespace

// Returns nothing on success. On failure the store may be half set up and must be discarded; the
// `damaged` flag tells OpenFile whether a fresh file may take its place.
std::optional<PrefsStore::ConnectFailure> PrefsStore::Connect(const std::string& path) {
    path_ = path;
    auto fail = [](const sqlite::Result& result, std::string_view step) {
        return ConnectFailure{fmt::format("{}: {}", step, result.message), IsDamage(result)};
    };

    // NOMUTEX leaves out SQLite's own lock on the connection, so callers must not use one store
    // from two threads at once. PlayerPrefs ensures this with its lock.
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (auto result = db_.Open(path, kFlags); !result.Ok()) return fail(result, "open");
    // SQLite may fall back to read-only access and still report a successful open. Caught here,
    // this is one clear error instead of a failure at every later write.
    if (sqlite3_db_readonly(db_.Handle(), "main") == 1) return ConnectFailure{"the file is read-only", false};
    sqlite3_busy_timeout(db_.Handle(), kBusyTimeoutMs);

    // The checks only read, so a file that fails them is moved aside exactly as it was found.
    {
        // SQLite reads the file lazily, so a file that is no database is typically found out here,
        // not at the open. The block ends the statement before the journal mode changes below,
        // which SQLite refuses while a read is active.
        sqlite::Statement check;
        if (auto result = check.Prepare(db_, "PRAGMA quick_check(1)"); !result.Ok())
            return fail(result, "quick_check");
        sqlite::Statement::Use use(check);
        const int code = use.Step();
        if (code != SQLITE_ROW) return fail(db_.Error(code), "quick_check");
        if (use.ColumnText(0) != "ok") {
            std::string reason(use.ColumnText(0));
            // Keeps the reason on one line in the log.
            std::replace(reason.begin(), reason.end(), '\n', ' ');
            return ConnectFailure{"quick_check: " + reason, true};
        }
    }
    {
        // A prefs table without our columns: some other program's file, not a store of ours.
        sqlite::Statement columns;
        if (auto result = columns.Prepare(db_, kColumns); !result.Ok()) return fail(result, "schema");
        sqlite::Statement::Use use(columns);
        const int code = use.Step();
        if (code != SQLITE_ROW) return fail(db_.Error(code), "schema");
        const std::int64_t all = use.ColumnInt(0);
        const std::int64_t ours = use.ColumnInt(1);
        // A new file counts 0 and 0 and passes, since the table is made below. Counts of 3 and 3
        // are our table; 4 and 3 means an extra column, and 3 and 2 a foreign one.
        if (all != 0 && (all != 3 || ours != 3))
            return ConnectFailure{"not a prefs store: its prefs table has other columns", true};
    }

    // WAL with synchronous=NORMAL: each commit reaches the OS before the call returns (see header).
    if (auto result = db_.Execute("PRAGMA journal_mode = WAL"); !result.Ok())
        return fail(result, "journal mode");
    // In WAL mode this syncs at checkpoints rather than at each commit: a power cut may lose the
    // latest commits but does not corrupt the database.
    if (auto result = db_.Execute("PRAGMA synchronous = NORMAL"); !result.Ok())
        return fail(result, "synchronous");
    if (auto result = db_.Execute(kSchema); !result.Ok()) return fail(result, "schema");
    // Prepared after the schema statement, because preparing fails if the table does not exist.
    for (auto [statement, sql] : {std::pair{&select_, kSelect}, std::pair{&upsert_, kUpsert},
                                  std::pair{&remove_, kRemove}, std::pair{&clear_, kClear}}) {
        if (auto result = statement->Prepare(db_, sql); !result.Ok()) return fail(result, "prepare");
    }
    return std::nullopt;
}

// Gives either a ready store with an empty error or no store with the reason. Missing folders are
// created on the way.
PrefsStore::Opened PrefsStore::OpenFile(const fs::path& file) {
    std::error_code error;
    // Absolute, so that no file name is taken for one of SQLite's special names (":memory:").
    const fs::path absolute = fs::absolute(file, error);
    if (error)
        return {std::nullopt, fmt::format("cannot resolve \"{}\": {}", file.string(), error.message())};
    const fs::path folder = absolute.parent_path();
    fs::create_directories(folder, error);
    if (error)
        return {std::nullopt,
                fmt::format("cannot create the folder \"{}\": {}", folder.string(), error.message())};

    const std::string path = absolute.string();
    std::optional<ConnectFailure> failure;
    {
        PrefsStore store;
        failure = store.Connect(path);
        if (!failure) return {std::move(store), {}};
    }  // the damaged file is closed here, before it is moved
    // A file that is merely locked, read-only or out of reach stays where it is.
    if (!failure->damaged)
        return {std::nullopt, fmt::format("cannot open \"{}\": {}", path, failure->reason)};

    const auto [moved, moveError] = MoveAside(absolute);
    // Stops here, as a second attempt would meet the same damaged file.
    if (moveError) {
        return {std::nullopt, fmt::format("\"{}\" is damaged ({}) and cannot be moved to \"{}\": {}", path,
                                          failure->reason, moved.string(), moveError.message())};
    }
    // The caller sees an ordinary success after this, so the log entry is the notice that old
    // values were set aside.
    Debug::LogError(
        fmt::format("PlayerPrefs: \"{}\" was damaged ({}); moved it to \"{}\" and started a fresh store",
                    path, failure->reason, moved.string()));
    PrefsStore fresh;
    // There is no third attempt: a failure here is returned whether or not it is marked as damage.
    if (auto again = fresh.Connect(path)) {
        return {std::nullopt, fmt::format("cannot open \"{}\": {}", path, again->reason)};
    }
    return {std::move(fresh), {}};
}

PrefsStore::Opened PrefsStore::OpenInMemory() {
    PrefsStore store;
    // Runs the same checks and setup as a file. SQLite keeps its own journal mode for a memory
    // database and reports no error for the WAL request.
    if (auto failure = store.Connect(":memory:"))
        return {std::nullopt, "cannot open a store in memory: " + failure->reason};
    return {std::move(store), {}};
}

// On true, `use` stands on the row and the caller may read its columns. False means either no such
// key or a failed read; only the failure is logged.
bool PrefsStore::Find(sqlite::Statement::Use& use, std::string_view key) {
    use.Bind(1, key);
    const int code = use.Step();
    if (code == SQLITE_ROW) return true;
    if (code != SQLITE_DONE) {
        Debug::LogError(fmt::format("PlayerPrefs: reading \"{}\" failed in \"{}\": {}", key, path_,
                                    db_.Error(code).message));
    }
    return false;
}

template <typename T, typename Read>
std::optional<T> PrefsStore::ReadAs(std::string_view key, ValueType type, Read read) {
    sqlite::Statement::Use use(select_);
    // The type is compared before `read` runs, so a value is not converted from another type.
    if (!Find(use, key) || use.ColumnInt(0) != static_cast<std::int64_t>(type)) return std::nullopt;
    return read(use);
}

std::optional<std::string> PrefsStore::GetString(std::string_view key) {
    return ReadAs<std::string>(key, ValueType::String,
                               [](sqlite::Statement::Use& row) -> std::optional<std::string> {
                                   // Guards against a row whose type column says string while the
                                   // value is something else, as another program could write.
                                   if (row.ColumnType(1) != SQLITE_TEXT) return std::nullopt;
                                   return std::string(row.ColumnText(1));
                               });
}

std::optional<std::int32_t> PrefsStore::GetInt(std::string_view key) {
    return ReadAs<std::int32_t>(key, ValueType::Int,
                                [](sqlite::Statement::Use& row) -> std::optional<std::int32_t> {
                                    if (row.ColumnType(1) != SQLITE_INTEGER) return std::nullopt;
                                    const std::int64_t value = row.ColumnInt(1);
                                    // A stored 3000000000 exceeds 2147483647 and reads as absent,
                                    // instead of wrapping to -1294967296.
                                    if (value < std::numeric_limits<std::int32_t>::min() ||
                                        value > std::numeric_limits<std::int32_t>::max()) {
                                        return std::nullopt;
                                    }
                                    return static_cast<std::int32_t>(value);
                                });
}

std::optional<float> PrefsStore::GetFloat(std::string_view key) {
    return ReadAs<float>(key, ValueType::Float, [](sqlite::Statement::Use& row) -> std::optional<float> {
        // SQLite stores a NaN as NULL; a float entry holding NULL is therefore a NaN.
        if (row.ColumnType(1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
        if (row.ColumnType(1) != SQLITE_FLOAT) return std::nullopt;
        // Loses nothing for values written by SetFloat, as every float fits a double exactly.
        return static_cast<float>(row.ColumnDouble(1));
    });
}

// Looks at no type, so it can be true for a key whose getter still gives nothing.
bool PrefsStore::Has(std::string_view key) {
    sqlite::Statement::Use use(select_);
    return Find(use, key);
}

template <typename Value>
bool PrefsStore::Write(std::string_view key, ValueType type, Value value) {
    sqlite::Statement::Use use(upsert_);
    // The value's C++ type picks the Bind overload, which is why the setters widen to 64-bit
    // integer or double first.
    use.Bind(1, key).Bind(2, static_cast<std::int64_t>(type)).Bind(3, value);
    return Run(use, "writing", key);
}

bool PrefsStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, ValueType::String, value);
}
bool PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    return Write(key, ValueType::Int, static_cast<std::int64_t>(value));
}
bool PrefsStore::SetFloat(std::string_view key, float value) {
    return Write(key, ValueType::Float, static_cast<double>(value));
}

bool PrefsStore::Delete(std::string_view key) {
    sqlite::Statement::Use use(remove_);
    use.Bind(1, key);
    // Deleting an absent key matches no row and still counts as success.
    return Run(use, "deleting", key);
}

bool PrefsStore::DeleteAll() {
    sqlite::Statement::Use use(clear_);
    return Run(use, "deleting all keys", std::nullopt);
}

// A passive checkpoint does not wait for readers or writers. It folds in what it can and may
// succeed with part of the journal left; that data stays in the WAL and is still read from there.
bool PrefsStore::Checkpoint() {
    const int code =
        sqlite3_wal_checkpoint_v2(db_.Handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (code == SQLITE_OK) return true;
    Debug::LogError(fmt::format("PlayerPrefs: saving \"{}\" failed: {}", path_, db_.Error(code).message));
    return false;
}

bool PrefsStore::Run(sqlite::Statement::Use& use, std::string_view what,
                     std::optional<std::string_view> key) {
    const int code = use.Step();
    if (code == SQLITE_DONE || code == SQLITE_ROW) return true;
    // Names the key when there is one, as in: writing "volume"; DeleteAll passes none.
    const std::string subject = key ? fmt::format("{} \"{}\"", what, *key) : std::string(what);
    Debug::LogError(
        fmt::format("PlayerPrefs: {} failed in \"{}\": {}", subject, path_, db_.Error(code).message));
    return false;
}

}  // namespace engine
