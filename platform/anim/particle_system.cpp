/*
 * Derives the state of a particle effect from a clock and a few settings, without simulating
 * particles. Play, Pause and Stop only change the clock and the stop marks, and the queries
 * compute from elapsed game time whether the effect emits, plays or is over. Finished records the
 * end at the moment it is asked, so Play, Pause, Stop and isPlaying consult it first.
 */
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

// Resumes a paused effect where it was, but starts from zero when it is stopped, finished or
// already dying out after Stop, which a stopAt of 0 or more marks.
void ParticleSystem::Play() {
    if (!playback_->stopped && !Finished()) {
        if (playback_->stopAt < 0.0f) {
            playback_->clock.Resume(Time::time());
            return;
        }
    }
    playback_->clock.Start(Time::time());
    playback_->stopAt = -1.0f;
    playback_->stopped = false;
}

void ParticleSystem::Stop() {
    if (playback_->stopped || Finished() || playback_->stopAt >= 0.0f) return;
    // A paused clock has to run again, or the remaining particles would never reach the end of
    // their lifetime.
    playback_->clock.Resume(Time::time());
    playback_->stopAt = playback_->clock.Elapsed(Time::time());
}

void ParticleSystem::Pause() {
    if (!playback_->stopped && !Finished()) playback_->clock.Pause(Time::time());
}

float ParticleSystem::time() const {
    if (playback_->stopped) return 0.0f;
    const float elapsed = playback_->clock.Elapsed(Time::time());
    // Looping time wraps: 12 seconds at duration 5 give 12 - 5 * 2 = 2. Otherwise it holds at the
    // duration while the last particles live out.
    return main_.loop
               ? elapsed - main_.duration * static_cast<float>(static_cast<int>(elapsed / main_.duration))
               : (elapsed < main_.duration ? elapsed : main_.duration);
}

bool ParticleSystem::Finished() const {
    if (playback_->stopped) return true;
    const float elapsed = playback_->clock.Elapsed(Time::time());
    // A negative end means none is set, as for a loop without Stop. With lifetime 3, a Stop at 4
    // ends at 7, and a single run of duration 5 left alone ends at 8.
    float end = -1.0f;
    if (playback_->stopAt >= 0.0f) {
        end = playback_->stopAt + main_.startLifetime;
    } else if (!main_.loop) {
        end = main_.duration + main_.startLifetime;
    }
    if (end >= 0.0f && elapsed >= end) playback_->stopped = true;
    return playback_->stopped;
}

bool ParticleSystem::isPlaying() const {
    return !Finished() && playback_->clock.running();
}

// Emission ends before play does: at duration 5 and lifetime 3, a single run emits until 5 but
// plays until 8.
bool ParticleSystem::isEmitting() const {
    if (!isPlaying() || playback_->stopAt >= 0.0f) return false;
    return main_.loop || playback_->clock.Elapsed(Time::time()) < main_.duration;
}

void ParticleSystem::OnEnable() {
    if (main_.playOnAwake) Play();
}

// Unlike Stop, this leaves the remaining particles no time to die out.
void ParticleSystem::OnDisable() {
    playback_->stopped = true;
}

}  // namespace engine
