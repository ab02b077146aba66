#include "game/levels.h"

#include "platform/core/process_state.h"
#include "platform/scene/reflection.h"

namespace game {

int& Levels::levelnum() {
    static engine::ProcessState<int> current("Levels.levelnum");
    return *current;
}

namespace {
const auto registration = engine::RegisterComponent<Levels>("Levels");
}  // namespace

}  // namespace game
