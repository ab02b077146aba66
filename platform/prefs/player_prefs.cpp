/*
 * Routes each static preference call to one process-wide store under one lock. Reads and writes go
 * through WithStore, which opens the default file if no store was tried yet and hands the callback
 * a null pointer when there is none. Open, OpenInMemory and Close replace the shared state
 * directly. Write errors are not returned to callers; the store logs them.
 */
#include "platform/prefs/player_prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/prefs/prefs_store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// No store chosen after an engine reset (which closes the one in use).
struct PrefsState {
    // Empty before the first use and also after a failed open; `chosen` tells the two apart.
    std::optional<PrefsStore> store;
    bool chosen = false;  // a store was opened or tried; until then the first use opens the default
    std::string failure;  // why there is no store
    bool failureLogged = false;
};

// The state is built on first use. The caller holds the lock for as long as it keeps the returned
// object.
SharedProcessState<PrefsState>::Locked State() {
    static SharedProcessState<PrefsState> state("PlayerPrefs");
    return state.Lock();
}

// The caller must hold the lock. A failed open counts as chosen too, so later calls do not retry
// it each time; they run without a store until Open, OpenInMemory or Close. Clearing the flag lets
// a new failure be logged again.
PrefsOpenResult Adopt(PrefsState& state, PrefsStore::Opened opened) {
    state.chosen = true;
    state.store = std::move(opened.store);
    state.failure = std::move(opened.error);
    state.failureLogged = false;
    return {state.store.has_value(), state.failure};
}

// Runs `use` under the lock with the store, opening the default file on first use; `use` gets
// null when there is no store, which is logged once.
template <typename Use>
auto WithStore(Use use) {
    // Held until `use` has returned, so the store cannot be replaced meanwhile. The callback must
    // not keep the pointer.
    const auto locked = State();
    PrefsState& state = *locked;
    if (!state.chosen) Adopt(state, PrefsStore::OpenFile(PlayerPrefs::DefaultFile()));
    if (!state.store && !state.failureLogged) {
        state.failureLogged = true;
        Debug::LogError(fmt::format(
            "PlayerPrefs: no store ({}); nothing is kept and reads give their defaults", state.failure));
    }
    return use(state.store ? &*state.store : nullptr);
}

// A variable that is set but empty counts as unset.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

fs::path HomeFolder() {
    if (const char* home = NonEmptyEnv("HOME")) return home;
    passwd entry{};
    passwd* found = nullptr;
    // If the password entry does not fit this buffer, the lookup fails and the result is an empty
    // path. DefaultFile is then relative, and OpenFile resolves it against the working directory.
    std::vector<char> buffer(16384);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr)
        return found->pw_dir;
    return {};
}

}  // namespace

// The old store is gone even if the new one fails to open; there is no falling back to it.
PrefsOpenResult PlayerPrefs::Open(const fs::path& file) {
    const auto locked = State();
    PrefsState& state = *locked;
    state.store.reset();  // closed before the new one opens, which may be the same file
    return Adopt(state, PrefsStore::OpenFile(file));
}

PrefsOpenResult PlayerPrefs::OpenInMemory() {
    const auto locked = State();
    PrefsState& state = *locked;
    state.store.reset();
    return Adopt(state, PrefsStore::OpenInMemory());
}

// Replacing the whole state also clears the failure text and the logged flag, and the lock lasts
// to the end of the statement.
void PlayerPrefs::Close() {
    *State() = PrefsState{};
}

fs::path PlayerPrefs::FileIn(const fs::path& dataDir) {
    return dataDir / "prefs.sqlite";
}

fs::path PlayerPrefs::DefaultFile() {
    // Used as given, with no "busgame" folder added: "/srv/x" gives "/srv/x/prefs.sqlite".
    if (const char* dir = NonEmptyEnv("BUSGAME_DATA_DIR")) return FileIn(dir);
    // The XDG rule: a relative XDG_DATA_HOME is invalid and ignored.
    if (const char* xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
        return FileIn(fs::path(xdg) / "busgame");
    }
    return FileIn(HomeFolder() / ".local" / "share" / "busgame");
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return WithStore([&](PrefsStore* store) {
        std::optional<std::string> value = store != nullptr ? store->GetString(key) : std::nullopt;
        // Returns an owned string in both cases, so the result does not depend on the caller's
        // default staying alive.
        return value ? std::move(*value) : std::string(defaultValue);
    });
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return WithStore([&](PrefsStore* store) {
        // A missing key, a key of another type and a failed read all end in the default, so the
        // caller cannot tell them apart.
        return store != nullptr ? store->GetInt(key).value_or(defaultValue) : defaultValue;
    });
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return WithStore([&](PrefsStore* store) {
        return store != nullptr ? store->GetFloat(key).value_or(defaultValue) : defaultValue;
    });
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return WithStore([&](PrefsStore* store) { return store != nullptr && store->Has(key); });
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    // The returned flag is dropped here; it only gives the callback one result type for both
    // cases.
    WithStore([&](PrefsStore* store) { return store != nullptr && store->SetString(key, value); });
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    WithStore([&](PrefsStore* store) { return store != nullptr && store->SetInt(key, value); });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    WithStore([&](PrefsStore* store) { return store != nullptr && store->SetFloat(key, value); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    WithStore([&](PrefsStore* store) { return store != nullptr && store->Delete(key); });
}

void PlayerPrefs::DeleteAll() {
    WithStore([](PrefsStore* store) { return store != nullptr && store->DeleteAll(); });
}

void PlayerPrefs::Save() {
    WithStore([](PrefsStore* store) { return store != nullptr && store->Checkpoint(); });
}

}  // namespace engine
