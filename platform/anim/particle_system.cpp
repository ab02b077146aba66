#include "platform/anim/particle_system.h"

#include "platform/core/time.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto particleMain = RegisterStruct<ParticleSystem::MainModule>("ParticleSystemMain")
                                     .Field("duration", &ParticleSystem::MainModule::duration)
                                     .Field("loop", &ParticleSystem::MainModule::loop)
                                     .Field("playOnAwake", &ParticleSystem::MainModule::playOnAwake)
                                     .Field("startLifetime", &ParticleSystem::MainModule::startLifetime)
                                     .Field("startSpeed", &ParticleSystem::MainModule::startSpeed)
                                     .Field("startSize", &ParticleSystem::MainModule::startSize)
                                     .Field("startColor", &ParticleSystem::MainModule::startColor)
                                     .Field("maxParticles", &ParticleSystem::MainModule::maxParticles);
static const auto particleEmission =
    RegisterStruct<ParticleSystem::EmissionModule>("ParticleSystemEmission")
        .Field("enabled", &ParticleSystem::EmissionModule::enabled)
        .Field("rateOverTime", &ParticleSystem::EmissionModule::rateOverTime);
static const auto particleSystemType = RegisterComponent<ParticleSystem>("ParticleSystem")
                                           .Field("main", &ParticleSystem::SetMain)
                                           .Field("emission", &ParticleSystem::SetEmission);

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), main_(other.main_), emission_(other.emission_) {
}

void ParticleSystem::Play() {
    if (!stopped_ && !Finished()) {
        if (stopAt_ < 0.0f) {
            clock_.Resume(Time::time());
            return;
        }
    }
    clock_.Start(Time::time());
    stopAt_ = -1.0f;
    stopped_ = false;
}

void ParticleSystem::Stop() {
    if (stopped_ || Finished() || stopAt_ >= 0.0f) return;
    clock_.Resume(Time::time());
    stopAt_ = clock_.Elapsed(Time::time());
}

void ParticleSystem::Pause() {
    if (!stopped_ && !Finished()) clock_.Pause(Time::time());
}

float ParticleSystem::time() const {
    if (stopped_) return 0.0f;
    const float elapsed = clock_.Elapsed(Time::time());
    return main_.loop
               ? elapsed - main_.duration * static_cast<float>(static_cast<int>(elapsed / main_.duration))
               : (elapsed < main_.duration ? elapsed : main_.duration);
}

bool ParticleSystem::Finished() const {
    if (stopped_) return true;
    const float elapsed = clock_.Elapsed(Time::time());
    float end = -1.0f;
    if (stopAt_ >= 0.0f) {
        end = stopAt_ + main_.startLifetime;
    } else if (!main_.loop) {
        end = main_.duration + main_.startLifetime;
    }
    if (end >= 0.0f && elapsed >= end) stopped_ = true;
    return stopped_;
}

bool ParticleSystem::isPlaying() const {
    return !Finished() && clock_.running();
}

bool ParticleSystem::isEmitting() const {
    if (!isPlaying() || stopAt_ >= 0.0f) return false;
    return main_.loop || clock_.Elapsed(Time::time()) < main_.duration;
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    stopped_ = true;
}

}  // namespace engine
