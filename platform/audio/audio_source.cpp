#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_journal.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/callback_guard.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto audioSourceType =
    RegisterComponent<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::SetClip)
        .Field("loop", &AudioSource::SetLoop)
        .Field("volume", &AudioSource::SetVolume)
        .Field("pitch", &AudioSource::SetPitch)
        .Field("mute", &AudioSource::SetMute)
        .Field("playOnAwake", &AudioSource::SetPlayOnAwake)
        .Field("spatialBlend", &AudioSource::SetSpatialBlend)
        .Field("minDistance", &AudioSource::SetMinDistance)
        .Field("maxDistance", &AudioSource::SetMaxDistance)
        .Method("Play", static_cast<void (AudioSource::*)()>(&AudioSource::Play))
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
namespace {
float Clamp(float value, float low, float high) {
    return std::min(std::max(value, low), high);
}
}  // namespace

AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip_(other.clip_),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      mute_(other.mute_),
      playOnAwake_(other.playOnAwake_),
      spatialBlend_(other.spatialBlend_),
      minDistance_(other.minDistance_),
      maxDistance_(other.maxDistance_) {
}

float AudioSource::Position() const {
    if (paused_) return position_;
    const float advanced = (AudioListener::AudioTime() - since_) * std::fabs(pitch_);
    return position_ + std::max(advanced, 0.0f);
}

// Starts the clock afresh from the current position, so a new pitch applies from now on.
void AudioSource::Fold() {
    position_ = Position();
    since_ = AudioListener::AudioTime();
}

void AudioSource::Journal(AudioEvent event, const Ref<AudioClip>& clip, float volume) const {
    AudioJournal::Write(
        {event, HierarchyPath(gameObject()), clip ? clip->name() : std::string{}, volume, Time::time()});
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    if (!(clip == clip_)) playing_ = false;
    clip_ = clip;
}

void AudioSource::SetLoop(bool loop) {
    MainPlaying();  // a clip that has already run out stays finished when looping is switched on
    loop_ = loop;
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    Fold();
    pitch_ = Clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Clamp(blend, 0.0f, 1.0f);
}
void AudioSource::SetMinDistance(float distance) {
    minDistance_ = std::max(distance, 0.0f);
}
void AudioSource::SetMaxDistance(float distance) {
    maxDistance_ = std::max(distance, minDistance_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    Journal(AudioEvent::Play, clip_, volume_);
    Fold();
    paused_ = false;
    mainStart_ = position_;
    playing_ = static_cast<bool>(clip_);
}

void AudioSource::Stop() {
    Journal(AudioEvent::Stop, clip_, volume_);
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::Pause() {
    Journal(AudioEvent::Pause, clip_, volume_);
    if (!paused_) {
        Fold();
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    Journal(AudioEvent::UnPause, clip_, volume_);
    if (paused_) {
        paused_ = false;
        since_ = AudioListener::AudioTime();
    }
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    Journal(AudioEvent::PlayOneShot, clip, volume_ * volumeScale);
    if (!clip) return;
    if (paused_) UnPause();
    Fold();
    oneShots_.push_back({position_ + clip->length()});
}

bool AudioSource::MainPlaying() const {
    // A clip that has gone (unloaded) ends its playback too.
    if (playing_ && (!clip_ || (!loop_ && Position() - mainStart_ >= clip_->length()))) playing_ = false;
    return playing_;
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    const float now = Position();
    std::erase_if(oneShots_, [now](const OneShot& shot) { return now >= shot.endsAt; });
    return MainPlaying() || !oneShots_.empty();
}

float AudioSource::time() const {
    if (!MainPlaying()) return 0.0f;
    const float played = Position() - mainStart_;
    if (!loop_ || clip_->length() <= 0.0f) return std::min(played, clip_->length());
    return std::fmod(played, clip_->length());
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    mainStart_ = Position() - Clamp(seconds, 0.0f, length);
}

bool AudioSource::audible() const {
    return isPlaying() && !mute_ && volume_ > 0.0f && AudioListener::volume() > 0.0f &&
           !AudioListener::pause();
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    playing_ = false;
    paused_ = false;
    oneShots_.clear();
}

}  // namespace engine
