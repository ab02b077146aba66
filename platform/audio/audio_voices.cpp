/*
 * Translates the scene's sources into mixer voices, from scratch on each call. Collect() picks a
 * listener, works out one pair of gains per source from volume, distance and side, and then emits
 * a voice for each of its soundings. Clips without samples get a generated tone, which ToneOf()
 * keeps between calls.
 */
#include "platform/audio/audio_voices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace engine {

std::shared_ptr<const std::vector<float>> AudioVoices::ToneOf(const AudioClip& clip) {
    // A first lookup inserts an empty pointer, filled in below. Handing out the same pointer each
    // time matters: the mixer restarts a voice whose samples pointer has changed.
    auto& tone = tones_[clip.GetInstanceID()];
    if (!tone) {
        const float seconds = clip.length() > 0.0f ? clip.length() : 1.0f;
        tone = std::make_shared<const std::vector<float>>(SynthesizeTone(clip.tone(), seconds, toneRate_));
    }
    return tone;
}

std::vector<VoiceTarget> AudioVoices::Collect() {
    std::vector<VoiceTarget> voices;
    const float master = AudioListener::volume();
    const AudioListener* listener = nullptr;
    // The first enabled listener found is used; without one, sources play centred and
    // unattenuated.
    for (const AudioListener* candidate : Object::FindObjectsOfType<AudioListener>()) {
        if (candidate->enabled()) {
            listener = candidate;
            break;
        }
    }
    for (const AudioSource* source : Object::FindObjectsOfType<AudioSource>()) {
        // A skipped source is faded out by the mixer while its own clock runs on, so once audible
        // again it joins at its current place instead of where it fell silent.
        if (!source->isActiveAndEnabled() || source->mute()) continue;
        float gain = source->volume() * master;
        float pan = 0.0f;  // -1 left .. 1 right
        if (listener != nullptr && source->spatialBlend() > 0.0f) {
            const Vector3 offset = source->transform().position() - listener->transform().position();
            const float distance = offset.magnitude();
            float attenuation = 1.0f;
            if (distance > source->maxDistance()) {
                attenuation = 0.0f;
            } else if (distance > source->minDistance() && distance > 0.0f) {
                attenuation = source->minDistance() / distance;
            }
            const float blend = source->spatialBlend();
            // At distance 4 with a minimum of 1, attenuation is 0.25, and a blend of 0.5 gives 0.5
            // + 0.125 = 0.625 of the gain. Past the maximum that blend still leaves half; only a
            // blend of 1 is silent there.
            gain *= 1.0f - blend + blend * attenuation;
            // Too close to have a usable direction, the source stays centred, which also avoids
            // dividing by zero.
            if (distance > 1e-4f)
                pan = blend * Vector3::Dot(offset * (1.0f / distance), listener->transform().right());
        }
        if (gain <= 0.0f) continue;
        // Pan 0 gives 45 degrees, where the factor sqrt(2) makes both sides equal to `gain`. Pan 1
        // gives 90 degrees: left 0, right about 1.41 times `gain`. The sum of the squares stays
        // the same.
        const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
        const float left = gain * std::cos(angle) * std::numbers::sqrt2_v<float>;
        const float right = gain * std::sin(angle) * std::numbers::sqrt2_v<float>;
        for (const AudioSource::Sounding& sounding : source->Soundings()) {
            // Soundings() leaves out entries without a clip, so there is always one to
            // dereference.
            const AudioClip& clip = *sounding.clip;
            VoiceTarget voice;
            // The source's id fills the upper 32 bits and the slot the lower, so a sound keeps its
            // key from frame to frame.
            voice.key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(source->GetInstanceID()))
                            << 32 |
                        sounding.slot;
            if (clip.sampleData()) {
                voice.samples = clip.sampleData();
                voice.rate = clip.frequency();
                voice.channels = clip.channels();
            } else {
                voice.samples = ToneOf(clip);
                voice.rate = toneRate_;
                voice.channels = 1;
            }
            voice.position = sounding.time;
            // Has to match the |pitch| in the source's clock, or the mixer's position would drift
            // away and be resynced again and again.
            voice.speed = std::fabs(source->pitch());
            voice.loop = sounding.loop;
            voice.left = left;
            voice.right = right;
            voices.push_back(std::move(voice));
        }
    }
    return voices;
}

}  // namespace engine
