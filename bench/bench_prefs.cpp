// PlayerPrefs::SetString against the bare SQLite upsert it wraps: the same table, journal mode,
// synchronous setting and open flags, on a file in a temporary folder. The ratio is the cost of the
// facade (lock, lazy-open check, statement use); the commit itself is the same in both.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/prefs/player_prefs.h"
#include "platform/prefs/sqlite.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 64;

class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "busgame-bench-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    fs::path File() const { return path_ / "prefs.sqlite"; }

  private:
    fs::path path_;
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("AppTrackEvent_" + std::to_string(i));
    return keys;
}

const std::string kValue = "2026-12-30 10:15:00";

void BM_PlayerPrefsSetString(benchmark::State& state) {
    ScratchFolder folder;
    if (!engine::PlayerPrefs::Open(folder.File())) {
        state.SkipWithError("cannot open the store");
        return;
    }
    const auto keys = Keys();
    std::size_t i = 0;
    for (auto _ : state) engine::PlayerPrefs::SetString(keys[i++ % kKeys], kValue);
    engine::PlayerPrefs::Close();
}

// The baseline steps the statement through the C API directly, without our wrappers.
void BM_SqliteUpsert(benchmark::State& state) {
    ScratchFolder folder;
    engine::sqlite::Database db;
    const bool ready =
        db.Open(folder.File().string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX)
            .Ok() &&
        db.Execute("PRAGMA journal_mode = WAL").Ok() && db.Execute("PRAGMA synchronous = NORMAL").Ok() &&
        db.Execute(
              "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
              "ROWID")
            .Ok();
    sqlite3_stmt* raw = nullptr;
    const char* sql =
        "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
        "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
    if (ready) sqlite3_prepare_v3(db.Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> statement(raw, &sqlite3_finalize);
    if (!statement) {
        state.SkipWithError("cannot set up the database");
        return;
    }
    const auto keys = Keys();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& key = keys[i++ % kKeys];
        sqlite3_bind_text(raw, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int64(raw, 2, 3);
        sqlite3_bind_text(raw, 3, kValue.data(), static_cast<int>(kValue.size()), SQLITE_STATIC);
        if (sqlite3_step(raw) != SQLITE_DONE) state.SkipWithError("upsert failed");
        sqlite3_reset(raw);
    }
}

}  // namespace

BENCHMARK(BM_SqliteUpsert);
BENCHMARK(BM_PlayerPrefsSetString);
