/*
 * Simulates particles for display, keeping one Emitter per particle system under its instance id.
 * Update matches the emitters to the systems that exist and lets Step age, move, remove and emit
 * particles; Sprites then turns what is left into positions, sizes and colours for drawing.
 * Systems are only read, and all changing state sits in emitters_.
 */
#include "platform/render/particle_sprites.h"

#include <cmath>
#include <numbers>

#include "platform/anim/particle_system.h"
#include "platform/core/game_object.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/transform.h"

namespace engine {
namespace {

constexpr float kConeDegrees = 25.0f;

}  // namespace

void ParticleSprites::Update(float deltaTime) {
    // Mark and sweep: an emitter whose system is not found again below is erased with its
    // particles.
    for (auto& [id, emitter] : emitters_) emitter.seen = false;
    for (const ParticleSystem* system : Object::FindObjectsOfType<ParticleSystem>()) {
        auto [it, added] = emitters_.try_emplace(system->GetInstanceID());
        // Seeding from the id gives a system the same particle sequence whenever its id and steps
        // are the same.
        if (added) it->second.random.seed(static_cast<unsigned>(system->GetInstanceID()) + 1u);
        it->second.seen = true;
        Step(*system, it->second, deltaTime);
    }
    std::erase_if(emitters_, [](const auto& entry) { return !entry.second.seen; });
}

void ParticleSprites::Step(const ParticleSystem& system, Emitter& emitter, float deltaTime) {
    for (Particle& particle : emitter.particles) {
        particle.age += deltaTime;
        particle.position += particle.velocity * deltaTime;
        // Exponential drag does not depend on how time is cut into frames: after one second about
        // 61% of the speed is left.
        particle.velocity = particle.velocity * std::exp(-0.5f * deltaTime);
    }
    // Sprites relies on this: what remains has an age below its lifetime, so the faded alpha stays
    // above zero times its start.
    std::erase_if(emitter.particles,
                  [](const Particle& particle) { return particle.age >= particle.lifetime; });

    const ParticleSystem::MainModule& main = system.main();
    if (!system.isEmitting() || !system.emission().enabled || main.startLifetime <= 0.0f) {
        // Dropping the debt prevents a burst when emission resumes. Particles already in flight
        // live on.
        emitter.owed = 0.0f;
        return;
    }
    // At 10 a second and a step of 0.25 s, 2.5 are owed: two are emitted and 0.5 waits for the
    // next step.
    emitter.owed += std::max(system.emission().rateOverTime, 0.0f) * deltaTime;
    const Transform& transform = system.transform();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    while (emitter.owed >= 1.0f) {
        emitter.owed -= 1.0f;
        // The debt is paid even at the limit, so no backlog builds up while the system is full.
        if (static_cast<int>(emitter.particles.size()) >= main.maxParticles) continue;
        // The square root spreads directions evenly over the cone instead of crowding its axis: a
        // draw of 0.25 gives 12.5 degrees, so a quarter of the particles fall within half the
        // angle.
        const float spread = kConeDegrees * std::sqrt(unit(emitter.random));
        const float around = 360.0f * unit(emitter.random);
        const Vector3 local = Quaternion::Euler(0.0f, 0.0f, around) *
                              (Quaternion::Euler(spread, 0.0f, 0.0f) * Vector3::forward);
        // Position and velocity are stored in world space, so a particle does not follow its
        // system once emitted.
        emitter.particles.push_back({transform.position(), transform.rotation() * local * main.startSpeed,
                                     0.0f, main.startLifetime, main.startSize, main.startColor});
    }
}

std::vector<Sprite> ParticleSprites::Sprites() const {
    std::vector<Sprite> sprites;
    sprites.reserve(count());
    for (const auto& [id, emitter] : emitters_) {
        for (const Particle& particle : emitter.particles) {
            // At half its life a particle has 1.5 times its start size and half its start alpha.
            // The division holds because Step emits only with a lifetime above zero.
            const float life = particle.age / particle.lifetime;
            Color color = particle.color;
            color.a *= 1.0f - life;
            sprites.push_back({particle.position, particle.size * (1.0f + life), color});
        }
    }
    return sprites;
}

std::size_t ParticleSprites::count() const {
    std::size_t total = 0;
    for (const auto& [id, emitter] : emitters_) total += emitter.particles.size();
    return total;
}

}  // namespace engine
