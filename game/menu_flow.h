#pragma once
// What the menus of the scene "Main" share: their opening (full volume and normal time, whatever
// the scene before left, then a timed reveal of the content) and the report of a level start.
// Main thread only.

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace game::MenuFlow {

// Sets the listener's master volume to 1 and the time scale to 1.
void OpenAtFullSpeed();

// The menus' opening wait: 1 s, then 2 s of game time, then shows `content` and hides `cover`.
engine::Routine ShowPlayAfterLoading(engine::Ref<engine::GameObject> content,
                                     engine::Ref<engine::GameObject> cover);

// Level `level` started, to the SDK facade: NewProgressionEvent(level, Start), then
// TrackGameLevel(level, Start).
void ReportLevelStarted(int level);

}  // namespace game::MenuFlow
