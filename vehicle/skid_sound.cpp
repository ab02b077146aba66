/*
 * Computes the skid volume without state: the caller passes in the last volume and the floor and
 * keeps the result for the next frame.
 */
#include "vehicle/skid_sound.h"

#include "platform/core/math/mathf.h"

namespace vehicle {

using engine::Mathf;

float SkidVolumeFloor(GroundMaterial ground, float speed) {
    if (ground == GroundMaterial::Asphalt) return 0.0f;
    // Speed 17.5 gives 0.35 * 0.5 = 0.175.
    return 0.35f * Mathf::Clamp01(speed / 35.0f);
}

float NextSkidVolume(GroundMaterial ground, const SkidSlips& s, float velocity, float floor, float volume,
                     float deltaTime) {
    float next = 0.0f;
    if (ground == GroundMaterial::Asphalt) {
        const bool slipping = s.sidewaysFront > 0.25f || s.sidewaysRear > 0.25f || s.forwardFront > 0.7f ||
                              s.forwardRear > 0.7f;
        if (slipping && velocity > 1.0f) {
            // Replaces the old volume outright. Slips of 0.3, 0.5, 0.8 and 0.2, in field order,
            // sum to 1.25, which the final clamp cuts to 1.
            next = s.sidewaysFront + s.sidewaysRear / 10.0f + s.forwardFront + s.forwardRear / 2.0f;
        } else {
            next = volume - 1.5f * deltaTime;
        }
    } else {
        const bool rumbling = s.sidewaysFront > 0.2f || s.sidewaysRear > 0.2f || s.forwardFront > 0.7f ||
                              s.forwardRear > 0.7f || velocity > 5.0f;
        if (rumbling && velocity > 1.0f) {
            // The floor holds only in this branch; the fade below may sink past it to 0.
            next = Mathf::Clamp(
                (s.sidewaysFront + s.sidewaysRear) / 10.0f + s.forwardFront + s.forwardRear / 2.0f, floor,
                1.0f);
        } else {
            next = volume - 1.25f * deltaTime;
        }
    }
    return Mathf::Clamp01(next);
}

}  // namespace vehicle
