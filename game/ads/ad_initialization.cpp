/*
 * Restores normal time on waking and registers the component with its six bindable methods under
 * the names that scene data uses.
 */
#include "game/ads/ad_initialization.h"

#include "platform/core/time.h"
#include "platform/scene/reflection.h"

namespace game {

void AdInitialization::Awake() {
    // Time scale is global and outlives a scene change; left at 0 it would keep the new scene
    // frozen.
    engine::Time::SetTimeScale(1.0f);
}

namespace {
const auto registration = engine::RegisterComponent<AdInitialization>("AdInitialization")
                              .Method("func1", &AdInitialization::func1)
                              .Method("func2", &AdInitialization::func2)
                              .Method("func3", &AdInitialization::func3)
                              .Method("func4", &AdInitialization::func4)
                              .Method("func5", &AdInitialization::func5)
                              .Method("func6", &AdInitialization::func6);
}  // namespace

}  // namespace game
