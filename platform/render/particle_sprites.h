#pragma once
// The particles of the scene's particle systems, made for the eye only: the engine keeps each
// system's play state (platform/anim), and this follows it with sprites. A system emits
// rateOverTime particles a second while it is emitting, along its object's forward axis in a cone
// of 25 degrees at startSpeed; a particle lives startLifetime seconds, grows to twice startSize and
// fades out. Time is game time (still at time scale 0). Nothing here touches engine state, so a
// run looks the same to the game with or without it. Main thread only.

#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "platform/core/math/color.h"
#include "platform/core/math/vector3.h"

namespace engine {

class ParticleSystem;

struct Sprite {
    Vector3 position;
    float size = 1.0f;  // side in metres
    Color color;
};

class ParticleSprites {
  public:
    // Advances every live system's particles and emits new ones.
    void Update(float deltaTime);
    // Every live particle of every system.
    std::vector<Sprite> Sprites() const;
    std::size_t count() const;

  private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color;
    };
    struct Emitter {
        std::vector<Particle> particles;
        float owed = 0.0f;  // particles due but not yet emitted (fractions carry over)
        std::minstd_rand random;
        bool seen = false;
    };

    void Step(const ParticleSystem& system, Emitter& emitter, float deltaTime);

    std::map<int, Emitter> emitters_;  // by the system's instance id
};

}  // namespace engine
