#pragma once
// The unlock keys of the key-value store: "level" followed by the level number in decimal, holding
// "unlocked" while level N may be started. A key that is missing or holds any other text (compared
// exactly, letter case included) is locked. Unlocking is permanent: nothing removes a key or sets it
// back. Main thread only, as the store's other users.

#include <string>

namespace game::LevelUnlocks {

inline constexpr const char* kUnlocked = "unlocked";

// "level7" for 7.
std::string Key(int level);
bool IsUnlocked(int level);
// Sets the key of `level` to "unlocked".
void Unlock(int level);

// The menus' max-level scan: for n = first..last, in ascending order, raises `highest` to n when
// level n is unlocked; returns `highest`. Never lowers it, and a locked level between unlocked
// ones does not stop the scan ("level1" and "level3" unlocked: 3).
int ScanHighestUnlocked(int first, int last, int& highest);

}  // namespace game::LevelUnlocks
