#pragma once
// AudioVoices: what the scene's audio sources sound like now, as voices for the mixer
// (audio_mixer.h): every live source's soundings (audio_source.h) with its clip's samples, or the
// clip's tone (made once per clip) when it has none; speed |pitch|; gains from the source's volume
// and mute and the listener's volume, and for a 3D source (spatialBlend) from its distance to the
// scene's audio listener (full within minDistance, minDistance / distance beyond, silent past
// maxDistance) and its side of the listener (an equal-power pan). Reads engine state only. Main
// thread only.

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/audio_mixer.h"

namespace engine {

class AudioClip;

class AudioVoices {
  public:
    explicit AudioVoices(int toneRate = 22050) : toneRate_(toneRate) {}

    std::vector<VoiceTarget> Collect();

  private:
    std::shared_ptr<const std::vector<float>> ToneOf(const AudioClip& clip);

    int toneRate_;
    std::map<int, std::shared_ptr<const std::vector<float>>> tones_;  // by the clip's instance id
};

}  // namespace engine
