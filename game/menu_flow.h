#pragma once
// What the menus of the scene "Main" share: their opening, full volume and normal time whatever the
// scene before left, then a timed reveal of the content. (A level start is reported through
// level_report.h, as the play scenes report theirs.) Main thread only.

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game::MenuFlow {

// Sets the listener's master volume to 1 and the time scale to 1.
void OpenAtFullSpeed();

// The menus' opening wait: 1 s, then 2 s of game time, then shows `content` and hides `cover`.
engine::Routine ShowPlayAfterLoading(engine::Ref<engine::GameObject> content,
                                     engine::Ref<engine::GameObject> cover);

}  // namespace game::MenuFlow
