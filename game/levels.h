#pragma once
// Levels: the country level menu of the scene "Main", and the owner of the process-wide current
// level, which the play scenes read to know what to set up and report.

#include "platform/core/mono_behaviour.h"

namespace game {

class Levels : public engine::MonoBehaviour {
  public:
    // The current level: 0 when the process starts (and after an engine reset), 1-20 once a level
    // button or a next-level button set it. Lives across scene loads; not stored.
    static int& levelnum();
};

}  // namespace game
