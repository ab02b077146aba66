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

}  // namespace game::LevelUnlocks
