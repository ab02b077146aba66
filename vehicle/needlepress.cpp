/*
 * Exposes two methods to scene data and sends both through one setter, so they differ only in the
 * bool they write.
 */
#include "vehicle/needlepress.h"

#include "platform/scene/reflection.h"

namespace vehicle {
namespace {
const auto registration = engine::RegisterComponent<Needlepress>("Needlepress")
                              .Field("nedl", &Needlepress::nedl)
                              .Method("pres", &Needlepress::pres)
                              .Method("unpres", &Needlepress::unpres);
}  // namespace

void Needlepress::pres() {
    SetNeedle(true);
}

void Needlepress::unpres() {
    SetNeedle(false);
}

void Needlepress::SetNeedle(bool pressed) const {
    if (!nedl) return;
    // The animator is looked up at each call; without one the call has no effect.
    if (const auto animator = nedl->GetComponent<engine::Animator>()) animator->SetBool("needle", pressed);
}

}  // namespace vehicle
