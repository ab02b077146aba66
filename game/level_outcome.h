#pragma once
// LevelOutcome: how the level being played ends, decided once. The level is open while it is
// played. The first level-ending routine to start claims the outcome (the level-complete routine
// or the bus parking claims `complete`; a crash, a crash trigger or the time-out claims `fail`),
// and every later claim is refused until a revive opens the level again, so:
//   - a level completes or fails once: a time-out, crash or second fail trigger after that start
//     reports nothing;
//   - the countdown stands still once the level is won (Timer reads `state`);
//   - a revive opens only the fail it was offered for (Reopen with that claim's Ending), and a
//     routine of a fail that was revived sees that its ending no longer holds (Holds) and stops.
//
// The latch belongs to the play scene: it is kept for one scene (its handle), and a scene that has
// not asked before finds the level open, so each load of a play scene (restart, next) starts open
// whatever the last one left. It is process state underneath and fresh after an engine reset.
// Main thread only.

#include <optional>

#include "platform/core/enum_names.h"
#include "platform/core/scene.h"

namespace game {

ENGINE_ENUM(LevelEnd, int, open = 0, complete = 1, fail = 2);

class LevelOutcome {
  public:
    // One claimed ending of the level: which, and its place among the scene's claims (1, 2...).
    struct Ending {
        LevelEnd end = LevelEnd::open;
        int number = 0;
        friend bool operator==(const Ending&, const Ending&) = default;
    };

    LevelOutcome() = delete;

    static LevelEnd state(const engine::Scene& scene);
    static bool IsOpen(const engine::Scene& scene) { return state(scene) == LevelEnd::open; }
    // Ends the open level as `end` (complete or fail); nothing when it has already ended.
    static std::optional<Ending> Claim(const engine::Scene& scene, LevelEnd end);
    // Whether `ending` is still how the level ends.
    static bool Holds(const engine::Scene& scene, const Ending& ending);
    // Opens the level again after the fail `ending`; false (and nothing changes) when the level
    // does not end in that fail.
    static bool Reopen(const engine::Scene& scene, const Ending& ending);
};

}  // namespace game
