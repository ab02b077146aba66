/*
 * Registers three independent components, each doing one Rotate call per frame and keeping no
 * state.
 */
#include "vehicle/scenery_rotators.h"

#include "platform/core/time.h"
#include "platform/scene/reflection.h"

namespace vehicle {
namespace {

const auto wheelType = engine::RegisterComponent<wheelrotation>("wheelrotation");
const auto camType = engine::RegisterComponent<camrotate2>("camrotate2");
const auto cemeraType = engine::RegisterComponent<cemerarotation>("cemerarotation");

}  // namespace

void wheelrotation::Update() {
    // A full turn takes 12 frames, whatever the frame time.
    transform().Rotate(30.0f, 0.0f, 0.0f);
}

void camrotate2::Update() {
    transform().Rotate(1.0f, 1.0f, engine::Time::deltaTime());
}

void cemerarotation::Update() {
    // At 60 frames per second this is -42 degrees a second about x and y, but only -0.7 about z.
    transform().Rotate(-0.7f, -0.7f, -0.7f * engine::Time::deltaTime());
}

}  // namespace vehicle
