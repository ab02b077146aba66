/*
 * Switches objects on or off from Start or from a trigger callback. The two zones share IsBus as
 * their filter and keep no record of earlier entries.
 */
#include "game/props/scene_switches.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/reflection.h"

namespace game {
namespace {

// The collider's own tag settles the matter first; the rigid body is looked up only if that fails.
// A collider with no body gives false, as the reference is tested before its tag is read.
bool IsBus(const engine::Collider& other) {
    if (other.CompareTag("bus")) return true;
    const engine::Ref<engine::Rigidbody> body = other.attachedRigidbody();
    return body && body->CompareTag("bus");
}

}  // namespace

// Acts at the start only, so code that hides `obj` later is not countered.
void enable::Start() {
    obj->SetActive(true);
}

void Cubeon::OnTriggerEnter(engine::Collider& other) {
    if (IsBus(other)) cube1->SetActive(true);
}

void Cubeobjon::OnTriggerEnter(engine::Collider& other) {
    if (!IsBus(other)) return;
    cube1->SetActive(true);
    obj->SetActive(false);
}

namespace {
const auto enableType = engine::RegisterComponent<enable>("enable").Field("obj", &enable::obj);
const auto cubeonType = engine::RegisterComponent<Cubeon>("Cubeon").Field("cube1", &Cubeon::cube1);
const auto cubeobjonType = engine::RegisterComponent<Cubeobjon>("Cubeobjon")
                               .Field("cube1", &Cubeobjon::cube1)
                               .Field("obj", &Cubeobjon::obj);
}  // namespace

}  // namespace game
