/*
 * Stores level unlocks as text in PlayerPrefs; reading, writing and scanning all get their key
 * from Key, so they agree on its form.
 */
#include "game/level_unlocks.h"

#include "platform/core/text.h"
#include "platform/prefs/player_prefs.h"

namespace game::LevelUnlocks {

std::string Key(int level) {
    return "level" + engine::text::FormatInt(level);
}

bool IsUnlocked(int level) {
    return engine::PlayerPrefs::GetString(Key(level)) == kUnlocked;
}

void Unlock(int level) {
    engine::PlayerPrefs::SetString(Key(level), kUnlocked);
}

int ScanHighestUnlocked(int first, int last, int& highest) {
    for (int n = first; n <= last; ++n) {
        // The comparison protects a maximum the caller already holds: with 12 passed in and only
        // level 5 unlocked, 12 stays.
        if (IsUnlocked(n) && highest < n) highest = n;
    }
    return highest;
}

}  // namespace game::LevelUnlocks
