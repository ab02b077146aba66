/*
 * Turns the latest list of wanted voices into stereo samples. SetVoices() leaves a complete list
 * under the mutex, replacing one not yet picked up; Mix() takes it over through Reconcile(), adds
 * up the voices and drops the ones that have faded out. The voice map belongs to the mixing side
 * alone, so the lock is held just for the handover and the count, not while samples are computed.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// At least 1, because MixVoice() divides by the rate.
AudioMixer::AudioMixer(int outputRate) : outputRate_(std::max(outputRate, 1)) {
}

void AudioMixer::SetVoices(std::vector<VoiceTarget> voices, bool paused) {
    const std::lock_guard lock(mutex_);
    pending_ = std::move(voices);
    pendingPaused_ = paused;
    fresh_ = true;
}

int AudioMixer::voiceCount() const {
    const std::lock_guard lock(mutex_);
    return voiceCount_;
}

namespace {

// How far `given` is from `own`, in seconds, around the loop when the voice loops.
double Distance(double own, double given, double length, bool loop) {
    // In a 2 s loop, 1.95 and 0.05 are 1.9 apart directly but 0.1 across the seam, so a voice that
    // wraps slightly before its source does is not taken for a seek.
    double distance = std::fabs(own - given);
    if (loop && length > 0.0) distance = std::min(distance, length - std::fmod(distance, length));
    return distance;
}

}  // namespace

void AudioMixer::Reconcile() {
    std::vector<VoiceTarget> targets;
    {
        const std::lock_guard lock(mutex_);
        // Without a new list the voices carry on from their own positions, so several mixes may
        // run between two SetVoices() calls.
        if (!fresh_) return;
        targets = std::move(pending_);
        pending_.clear();
        paused_ = pendingPaused_;
        fresh_ = false;
    }
    // Each voice is presumed dropped until the list names its key again; an empty list therefore
    // fades out everything.
    for (auto& [key, voice] : voices_) voice.fading = true;
    for (VoiceTarget& target : targets) {
        if (!target.samples || target.samples->empty() || target.channels < 1 || target.rate < 1) continue;
        auto [it, added] = voices_.try_emplace(target.key);
        Voice& voice = it->second;
        const double length =
            static_cast<double>(target.samples->size() / static_cast<std::size_t>(target.channels)) /
            target.rate;
        // A voice that has ended and is still given near its end passes none of these tests, so it
        // keeps `ended` and is not replayed. Different samples under the same key do restart it.
        if (added || voice.target.samples != target.samples ||
            Distance(voice.position, target.position, length, target.loop) > kResyncSeconds) {
            voice.position = target.position;
            voice.ended = false;
            // A new voice starts at its full gains; a voice that merely jumps keeps its current
            // ones and glides from there.
            if (added) {
                voice.left = target.left;
                voice.right = target.right;
            }
        }
        // Moved last, since the checks above still read `target`. The voice now shares ownership
        // of the samples, which keeps them alive through a fade after the source is gone.
        voice.target = std::move(target);
        voice.fading = false;
    }
}

void AudioMixer::MixVoice(Voice& voice, float* out, int frames) const {
    const VoiceTarget& target = voice.target;
    const auto& samples = *target.samples;
    const auto channels = static_cast<std::size_t>(target.channels);
    const std::size_t length = samples.size() / channels;
    // A 22050 Hz clip at speed 1 on a 48000 Hz output advances about 0.46 source frames per output
    // frame.
    const double step =
        static_cast<double>(target.speed) * target.rate / outputRate_;  // source frames per output frame
    double at = voice.position * target.rate;
    const float goalLeft = voice.fading ? 0.0f : target.left;
    const float goalRight = voice.fading ? 0.0f : target.right;
    // At 48000 Hz the fade takes 480 frames, so a 1024-frame mix reaches silence partway and stays
    // there.
    const int glide =
        voice.fading ? std::max(1, static_cast<int>(kFadeSeconds * outputRate_)) : std::max(frames, 1);
    const float startLeft = voice.left;
    const float startRight = voice.right;
    for (int i = 0; i < frames; ++i) {
        if (at >= static_cast<double>(length)) {
            if (!target.loop) {
                voice.ended = true;
                break;
            }
            at = std::fmod(at, static_cast<double>(length));
        }
        const float t = std::min(1.0f, static_cast<float>(i + 1) / static_cast<float>(glide));
        const float left = startLeft + (goalLeft - startLeft) * t;
        const float right = startRight + (goalRight - startRight) * t;
        const auto index = static_cast<std::size_t>(at);
        // Linear interpolation needs the following frame: a loop takes frame 0 after the last one,
        // while a one-time clip repeats its last frame.
        const std::size_t next = index + 1 < length ? index + 1 : (target.loop ? 0 : index);
        const auto fraction = static_cast<float>(at - static_cast<double>(index));
        const auto sample = [&](std::size_t frame, std::size_t channel) {
            // Mono feeds both sides; with more than two channels, just the first two are heard.
            return samples[frame * channels + std::min(channel, channels - 1)];
        };
        const float l = sample(index, 0) + (sample(next, 0) - sample(index, 0)) * fraction;
        const float r = sample(index, 1) + (sample(next, 1) - sample(index, 1)) * fraction;
        out[2 * i] += l * left;
        out[2 * i + 1] += r * right;
        at += step;
    }
    voice.position = at / target.rate;
    const float reached = std::min(1.0f, static_cast<float>(frames) / static_cast<float>(glide));
    voice.left = startLeft + (goalLeft - startLeft) * reached;
    voice.right = startRight + (goalRight - startRight) * reached;
}

void AudioMixer::Mix(float* out, int frames) {
    // MixVoice() adds to the buffer, so it has to start at zero, which also gives the silence of a
    // pause.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    Reconcile();
    if (!paused_) {
        for (auto& [key, voice] : voices_) {
            if (!voice.ended) MixVoice(voice, out, frames);
        }
        // Erasing waits while paused, so a voice dropped during a pause still gets its fade
        // afterwards.
        std::erase_if(voices_, [](const auto& entry) {
            const Voice& voice = entry.second;
            // A voice that ran out stays (silent) while it is still given, so it is not started again.
            return voice.fading && (voice.ended || (voice.left == 0.0f && voice.right == 0.0f));
        });
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    const std::lock_guard lock(mutex_);
    voiceCount_ = static_cast<int>(voices_.size());
}

}  // namespace engine
