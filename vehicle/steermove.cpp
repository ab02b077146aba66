/*
 * Moves the object on a pointer press, using the hit on its collider only as a yes or no.
 */
#include "vehicle/steermove.h"

#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/reflection.h"

namespace vehicle {
namespace {

const auto registration = engine::RegisterComponent<Steermove>("Steermove").Field("coll", &Steermove::coll);

constexpr float kReach = 100.0f;

}  // namespace

void Steermove::Start() {
    // Replaces whatever scene data put in this field.
    coll = GetComponent<engine::Collider>();
}

void Steermove::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    // Checked only on a press, so an idle handle logs nothing. With both missing, the camera is
    // the one named.
    if (!missing_->AllPresent(*this, camera == nullptr ? "main camera" : !coll ? "collider" : "")) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (coll->Raycast(ray, hit, kReach)) transform().SetPosition(ray.GetPoint(kReach));
}

}  // namespace vehicle
