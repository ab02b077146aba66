#pragma once
// AudioSource: plays clips at its object. State as the original engine keeps it: Play (re)starts
// the clip from its beginning (`time` 0), a non-looping clip stops by itself once its length has
// passed in audio time (game time, see audio_listener.h) times |pitch|, Pause holds it and UnPause
// goes on, Stop ends it and every one-shot. PlayOneShot layers a clip over whatever plays without
// touching `clip` or `time`; isPlaying is true while the clip or any one-shot still sounds, and
// false while paused. playOnAwake plays `clip` whenever the component is enabled; disabling it (or
// its object) stops it; playing a disabled source logs a warning and does nothing. Every request
// that takes effect goes to the audio journal.

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_journal.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace engine {

class AudioSource final : public Behaviour {
  public:
    AudioSource() = default;
    AudioSource(const AudioSource& other) = default;  // the settings; a copy plays nothing

    // Settings
    Ref<AudioClip> clip() const { return clip_; }
    void SetClip(Ref<AudioClip> clip);  // stops what `clip` was playing
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  // clamped to -3..3
    bool mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

    // 3D settings, kept for the window back-end
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  // clamped to 0..1
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float distance);
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float distance);

    // Playback
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1.0f);
    bool isPlaying() const;
    // Seconds into `clip` (0 when it does not play); setting it seeks.
    float time() const;
    void SetTime(float seconds);
    // Playing and heard: not muted, some volume, listener neither silent nor paused.
    bool audible() const;

    // What sounds now, for a back-end that mixes: the main clip while it plays, then each one-shot
    // still sounding, with how far into its clip it is (before pitch: clip seconds). `slot` tells
    // the sounds of one source apart from frame to frame: 0 for the main clip, a new number for
    // each one-shot. Nothing while paused.
    struct Sounding {
        Ref<AudioClip> clip;
        float time = 0.0f;
        bool loop = false;
        unsigned slot = 0;
    };
    std::vector<Sounding> Soundings() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct OneShot {
        float endsAt;  // in clip seconds of this source's clock
        Ref<AudioClip> clip;
        unsigned slot;
    };

    // This source's clock: clip seconds played since the clock began (audio time x |pitch|)
    float Position() const;
    void Fold();
    void Journal(AudioEvent event, const Ref<AudioClip>& clip, float volume) const;
    bool MainPlaying() const;

    Ref<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    bool playOnAwake_ = true;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;

    struct Playback {
        float position = 0.0f;  // clip seconds up to `since`
        float since = 0.0f;     // audio time the clock last (re)started from
        bool paused = false;
        bool playing = false;    // the main clip; latched off once seen finished
        float mainStart = 0.0f;  // clock position at which the main clip started
        std::vector<OneShot> oneShots;
        unsigned lastSlot = 0;
    };
    mutable Fresh<Playback> playback_;
};

}  // namespace engine
