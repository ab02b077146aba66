/*
 * Models playback as arithmetic on a clock instead of producing sound. Each source counts clip
 * seconds: a stored position plus the audio time since then times |pitch|. The main clip and the
 * one-shots are marks on that clock, so whether they play and how far they are is worked out when
 * asked. Whatever changes the clock's rate or stops it must first call Fold() to bank the time so
 * far. Const queries also tidy up, latching off a finished clip and removing finished one-shots.
 */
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

// Fields register setters, not members, so values set through reflection get the same clamping as
// those set from code.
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

float AudioSource::Position() const {
    if (playback_->paused) return playback_->position;
    // With position 3, `since` 10 and pitch 2, audio time 12 gives 3 + 2 * 2 = 7. A negative pitch
    // also moves the clock forward.
    const float advanced = (AudioListener::AudioTime() - playback_->since) * std::fabs(pitch_);
    return playback_->position + std::max(advanced, 0.0f);
}

// Starts the clock afresh from the current position, so a new pitch applies from now on.
void AudioSource::Fold() {
    // Position() reads `since`, so the position has to be stored before `since` moves.
    playback_->position = Position();
    playback_->since = AudioListener::AudioTime();
}

void AudioSource::Journal(AudioEvent event, const Ref<AudioClip>& clip, float volume) const {
    AudioJournal::Write(
        {event, HierarchyPath(gameObject()), clip ? clip->name() : std::string{}, volume, Time::time()});
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again leaves it playing; one-shots go on in either case.
    if (!(clip == clip_)) playback_->playing = false;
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
    // Must come before the new pitch is stored, or the time already played would be rescaled by
    // it.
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
    // Bounded by the minimum as it stands at this call, so set the minimum first.
    maxDistance_ = std::max(distance, minDistance_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    Journal(AudioEvent::Play, clip_, volume_);
    // Folding while still paused keeps the held position and moves `since` to now. Were `paused`
    // cleared first, the paused time would count as played. One-shots already sounding are kept.
    Fold();
    playback_->paused = false;
    playback_->mainStart = playback_->position;
    playback_->playing = static_cast<bool>(clip_);
}

void AudioSource::Stop() {
    Journal(AudioEvent::Stop, clip_, volume_);
    playback_->playing = false;
    playback_->paused = false;
    playback_->oneShots.clear();
}

void AudioSource::Pause() {
    Journal(AudioEvent::Pause, clip_, volume_);
    if (!playback_->paused) {
        // Once `paused` is set, Position() returns the stored value, so the time played has to be
        // banked before that.
        Fold();
        playback_->paused = true;
    }
}

void AudioSource::UnPause() {
    Journal(AudioEvent::UnPause, clip_, volume_);
    if (playback_->paused) {
        playback_->paused = false;
        // Restarting from now leaves the paused span out of the clock.
        playback_->since = AudioListener::AudioTime();
    }
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    Journal(AudioEvent::PlayOneShot, clip, volume_ * volumeScale);
    if (!clip) return;
    // The pause covers the whole source, so this also resumes a held main clip and journals an
    // UnPause.
    if (playback_->paused) UnPause();
    Fold();
    // The end is in clip seconds: starting at 7, a 2 s clip ends at 9, which takes 1 s of audio
    // time at pitch 2. Slots start at 1, leaving 0 to the main clip, and Stop() does not reset
    // them, so a mixer does not confuse a new one-shot with an old one.
    playback_->oneShots.push_back({playback_->position + clip->length(), clip, ++playback_->lastSlot});
}

bool AudioSource::MainPlaying() const {
    // A clip that has gone (unloaded) ends its playback too.
    if (playback_->playing && (!clip_ || (!loop_ && Position() - playback_->mainStart >= clip_->length())))
        playback_->playing = false;
    return playback_->playing;
}

bool AudioSource::isPlaying() const {
    if (playback_->paused) return false;
    const float now = Position();
    std::erase_if(playback_->oneShots, [now](const OneShot& shot) { return now >= shot.endsAt; });
    return MainPlaying() || !playback_->oneShots.empty();
}

float AudioSource::time() const {
    if (!MainPlaying()) return 0.0f;
    const float played = Position() - playback_->mainStart;
    if (!loop_ || clip_->length() <= 0.0f) return std::min(played, clip_->length());
    // After 5 s of a looping 2 s clip this gives 1.
    return std::fmod(played, clip_->length());
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    // Seeking moves the start mark, not the clock, so one-shots are undisturbed. Play() sets the
    // mark anew, so a seek made before it has no effect.
    playback_->mainStart = Position() - Clamp(seconds, 0.0f, length);
}

std::vector<AudioSource::Sounding> AudioSource::Soundings() const {
    std::vector<Sounding> sounding;
    // isPlaying() also removes finished one-shots, so the loop below meets only those still
    // running.
    if (!isPlaying()) return sounding;
    if (MainPlaying()) sounding.push_back({clip_, time(), loop_, 0});
    const float now = Position();
    for (const OneShot& shot : playback_->oneShots) {
        if (shot.clip)
            sounding.push_back({shot.clip, now - (shot.endsAt - shot.clip->length()), false, shot.slot});
    }
    return sounding;
}

bool AudioSource::audible() const {
    return isPlaying() && !mute_ && volume_ > 0.0f && AudioListener::volume() > 0.0f &&
           !AudioListener::pause();
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // Ends the same things as Stop() but writes no journal entry.
    playback_->playing = false;
    playback_->paused = false;
    playback_->oneShots.clear();
}

}  // namespace engine
