#pragma once
// Animation: the legacy clip player: a list of named clips (with length and wrap) and a default
// one. Play starts a clip from its beginning; a clip that does not loop stops playing once its
// length has passed in game time. Headless nothing moves; the play state is what scripts read.

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/playback_clock.h"
#include "platform/core/behaviour.h"

namespace engine {

class Animation final : public Behaviour {
  public:
    struct Clip {
        std::string name;
        float length = 1.0f;
        bool loop = false;
    };

    Animation() = default;
    Animation(const Animation& other) = default;  // the clips; a copy plays none

    // Clips; the first one added becomes the default unless one is named
    void AddClip(Clip clip);
    void SetClips(std::vector<Clip> clips);
    const std::vector<Clip>& clips() const { return clips_; }
    int GetClipCount() const { return static_cast<int>(clips_.size()); }
    const std::string& clip() const { return defaultClip_; }
    void SetClip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool value) { playAutomatically_ = value; }

    // False when there is no such clip (nothing changes).
    bool Play();
    bool Play(std::string_view clipName);
    void Stop();
    bool isPlaying() const;
    bool IsPlaying(std::string_view clipName) const;
    // The clip last started, playing or not (empty before the first Play).
    const std::string& current() const { return playback_->current; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    const Clip* Find(std::string_view name) const;

    std::vector<Clip> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    struct Playback {
        std::string current;
        detail::PlaybackClock clock;
        bool stopped = true;
    };
    mutable Fresh<Playback> playback_;
};

}  // namespace engine
