#include "game/level_outcome.h"

#include "platform/core/process_state.h"

namespace game {
namespace {

struct Latch {
    int scene = 0;  // the handle of the scene it belongs to; 0 for none
    LevelOutcome::Ending current;
    int claims = 0;
};

// The latch of `scene`, open when the last one asked for belonged to another scene.
Latch& LatchOf(const engine::Scene& scene) {
    static engine::ProcessState<Latch> latch("LevelOutcome");
    if (latch->scene != scene.handle()) *latch = Latch{scene.handle(), {}, 0};
    return *latch;
}

}  // namespace

LevelEnd LevelOutcome::state(const engine::Scene& scene) {
    return LatchOf(scene).current.end;
}

std::optional<LevelOutcome::Ending> LevelOutcome::Claim(const engine::Scene& scene, LevelEnd end) {
    Latch& latch = LatchOf(scene);
    if (end == LevelEnd::open || latch.current.end != LevelEnd::open) return std::nullopt;
    latch.current = Ending{end, ++latch.claims};
    return latch.current;
}

bool LevelOutcome::Holds(const engine::Scene& scene, const Ending& ending) {
    return LatchOf(scene).current == ending;
}

bool LevelOutcome::Reopen(const engine::Scene& scene, const Ending& ending) {
    Latch& latch = LatchOf(scene);
    if (ending.end != LevelEnd::fail || latch.current != ending) return false;
    latch.current = Ending{};
    return true;
}

}  // namespace game
