#pragma once
// PlayerPrefs: the game's key-value store of ints, floats and strings that survives restarts, with
// the original engine's static API. One store per process, on the PrefsStore file (SQLite; see
// prefs_store.h for durability and damage handling).
//
// Where it lives: Open(file) picks the file (the app calls it for --data-dir); otherwise the first
// use opens DefaultFile(): $BUSGAME_DATA_DIR/prefs.sqlite, else $XDG_DATA_HOME/busgame/prefs.sqlite,
// else ~/.local/share/busgame/prefs.sqlite. Tests use OpenInMemory() or a file in a temporary folder.
// An engine reset closes the store in use, as Close does; the boot path (engine::Player) opens the
// run's store after it.
//
// Types: every key holds one type, the one it was last set with. Reading a key with another
// type's getter gives the caller's default, as a missing key does (the original engine's rule):
// SetInt("k", 5) then GetString("k", "x") is "x" and GetFloat("k") is 0. HasKey sees any type.
//
// Every Set and Delete is committed before it returns, so a killed process keeps it; Save only
// folds the journal into the main file. When no store could be opened the getters give their
// defaults and the setters do nothing; that is logged once.
//
// Meant for the main thread, but every call takes one lock, so use from another thread is safe.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct PrefsOpenResult {
    bool ok = false;
    std::string error;  // why not, naming the file; empty when ok
    explicit operator bool() const { return ok; }
};

class PlayerPrefs {
  public:
    // Choosing the store; each replaces the store in use.
    [[nodiscard]] static PrefsOpenResult Open(const std::filesystem::path& file);
    [[nodiscard]] static PrefsOpenResult OpenInMemory();
    // Drops the store in use; the next call opens DefaultFile() again.
    static void Close();
    static std::filesystem::path DefaultFile();
    static std::filesystem::path FileIn(const std::filesystem::path& dataDir);

    // Reading.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool HasKey(std::string_view key);

    // Writing; committed on return.
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
