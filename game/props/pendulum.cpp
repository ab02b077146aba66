/*
 * Fixes both end rotations in Start, then blends between them in FixedUpdate. A later change to
 * `angle` therefore has no effect, while `speed` is read at each step.
 */
#include "game/props/pendulum.h"

#include <cmath>
#include <numbers>

#include "platform/core/time.h"
#include "platform/scene/reflection.h"

namespace game {

engine::Quaternion Pendulum::pendulumRotation(float offset) const {
    const engine::Vector3 euler = transform().rotation().eulerAngles();
    float z = euler.z + offset;
    // For example, z = 300 with an offset of 90 gives 390, which wraps to 30.
    if (z > 180.0f) {
        z -= 360.0f;
    } else if (z < -180.0f) {
        z += 360.0f;
    }
    return engine::Quaternion::Euler(euler.x, euler.y, z);
}

void Pendulum::Start() {
    swingFrom = pendulumRotation(angle);
    swingTo = pendulumRotation(-angle);
}

void Pendulum::FixedUpdate() {
    *swingClock += engine::Time::deltaTime();
    // Adding 1 and halving maps the sine's range of -1 to 1 onto the 0 to 1 that the interpolation
    // takes.
    const float t = (std::sin(*swingClock * speed + std::numbers::pi_v<float> / 2.0f) + 1.0f) / 2.0f;
    transform().SetRotation(engine::Quaternion::Lerp(swingFrom, swingTo, t));
}

namespace {
const auto registration = engine::RegisterComponent<Pendulum>("Pendulum")
                              .Field("angle", &Pendulum::angle)
                              .Field("speed", &Pendulum::speed);
}  // namespace

}  // namespace game
