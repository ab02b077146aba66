#pragma once
// The skid sound's choice by ground: which clip plays, the rumble floor that grass and sand keep
// above 5 m/s, and the volume's step from the slips of the front and rear right wheels. Plain
// functions of their arguments; the car controller owns the audio source and calls them per frame.

#include "vehicle/ground_material.h"

namespace vehicle {

// Absolute slips of the two wheels the sound listens to.
struct SkidSlips {
    float sidewaysFront = 0.0f;
    float sidewaysRear = 0.0f;
    float forwardFront = 0.0f;
    float forwardRear = 0.0f;
};

template <class Clip>
const Clip& SkidClipFor(GroundMaterial ground, const Clip& asphalt, const Clip& grass, const Clip& sand) {
    switch (ground) {
        case GroundMaterial::Grass:
            return grass;
        case GroundMaterial::Sand:
            return sand;
        case GroundMaterial::Asphalt:
            break;
    }
    return asphalt;
}

// The least volume on soft ground: 0.35 at 35 speed units and above, less when slower; 0 on asphalt.
float SkidVolumeFloor(GroundMaterial ground, float speed);

// The volume after one frame of `deltaTime`: set by the slips while the bus moves faster than
// 1 m/s and slips past the ground's thresholds (on soft ground also whenever faster than 5 m/s),
// otherwise sinking (1.5/s on asphalt, 1.25/s on soft ground). Always within 0..1.
float NextSkidVolume(GroundMaterial ground, const SkidSlips& slips, float velocity, float floor, float volume,
                     float deltaTime);

}  // namespace vehicle
