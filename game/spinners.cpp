/*
 * Scales each turn by the frame's time, so the speed does not depend on the frame rate: a 0.02 s
 * frame turns the two by 0.6 and -0.8 degrees.
 */
#include "game/spinners.h"

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/scene/reflection.h"

namespace game {

void loadingrotation::Update() {
    transform().Rotate(0.0f, 0.0f, 30.0f * engine::Time::deltaTime());
}

void Loadrotater::Update() {
    // Starts from the current angles each frame, so a rotation set elsewhere is carried on from.
    const engine::Vector3 angles = transform().eulerAngles();
    transform().SetEulerAngles({angles.x, angles.y, angles.z - 40.0f * engine::Time::deltaTime()});
}

namespace {
const auto loadingRotation = engine::RegisterComponent<loadingrotation>("loadingrotation");
const auto loadRotater = engine::RegisterComponent<Loadrotater>("Loadrotater");
}  // namespace

}  // namespace game
