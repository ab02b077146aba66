#pragma once
// ParticleSystem: an effect's play state and the settings scripts touch (smoke, dust, exhaust,
// sparks). Headless no particle exists; the state follows the original engine's rules in game
// time: Play starts a run, a looping system plays until stopped, a one-shot system is playing for
// its duration plus the longest particle lifetime (the last particles fade out), Stop ends the
// emission at once and the run once the live particles would have died, Pause freezes the run.
// playOnAwake starts a run whenever its object becomes active. Emission on/off and its rate do not
// change the play state (a system with emission off still "plays", emitting nothing).

#include "platform/anim/playback_clock.h"
#include "platform/core/component.h"
#include "platform/core/math/color.h"

namespace engine {

class ParticleSystem final : public Component {
  public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other) = default;  // the modules; a copy has not played

    // Settings, changed in place: system.emission().enabled = false
    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }
    // Whole modules (scene data gives them so: members it leaves out take their defaults)
    void SetMain(MainModule main) { main_ = main; }
    void SetEmission(EmissionModule emission) { emission_ = emission; }

    // Play state
    void Play();
    void Stop();
    void Pause();
    void Clear() { playback_->stopped = true; }
    bool isPlaying() const;
    bool isPaused() const { return !playback_->stopped && !playback_->clock.running() && !Finished(); }
    bool isStopped() const { return !isPlaying() && !isPaused(); }
    bool isEmitting() const;
    // Seconds of the current run (game time, frozen while paused).
    float time() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    bool Finished() const;

    MainModule main_;
    EmissionModule emission_;
    struct Playback {
        detail::PlaybackClock clock;
        float stopAt = -1.0f;  // run time at which Stop was called; negative while not stopping
        bool stopped = true;
    };
    mutable Fresh<Playback> playback_;
};

}  // namespace engine
