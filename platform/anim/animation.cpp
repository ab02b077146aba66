/*
 * Keeps a list of clips with unique names and works out from game time whether the last started
 * one still plays. Play records the clip's name and restarts the clock; there is no per-frame
 * update, so the end of a clip is noticed only when isPlaying is asked. Enabling can start the
 * default clip, and disabling stops whatever plays.
 */
#include "platform/anim/animation.h"

#include "platform/core/time.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto animationClip = RegisterStruct<Animation::Clip>("AnimationClip")
                                      .Field("name", &Animation::Clip::name)
                                      .Field("length", &Animation::Clip::length)
                                      .Field("loop", &Animation::Clip::loop);
static const auto animationType = RegisterComponent<Animation>("Animation")
                                      .Field("clips", &Animation::SetClips)
                                      .Field("clip", &Animation::SetClip)
                                      .Field("playAutomatically", &Animation::SetPlayAutomatically);

// A clip with a known name replaces the old one in its place. The default is filled only while
// empty, so a name given earlier through SetClip survives.
void Animation::AddClip(Clip clip) {
    if (defaultClip_.empty()) defaultClip_ = clip.name;
    for (Clip& existing : clips_) {
        if (existing.name == clip.name) {
            existing = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

void Animation::SetClips(std::vector<Clip> clips) {
    clips_.clear();
    for (Clip& clip : clips) AddClip(std::move(clip));
}

const Animation::Clip* Animation::Find(std::string_view name) const {
    for (const Clip& clip : clips_) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

bool Animation::Play() {
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view clipName) {
    if (Find(clipName) == nullptr) return false;
    playback_->current = std::string(clipName);
    playback_->clock.Start(Time::time());
    playback_->stopped = false;
    return true;
}

void Animation::Stop() {
    playback_->stopped = true;
}

bool Animation::isPlaying() const {
    if (playback_->stopped) return false;
    // The clip is looked up by name again here, so one that SetClips has dropped counts as ended.
    // With length 1, a non-looping clip has ended at exactly 1 elapsed.
    const Clip* clip = Find(playback_->current);
    if (clip == nullptr || (!clip->loop && playback_->clock.Elapsed(Time::time()) >= clip->length))
        playback_->stopped = true;
    return !playback_->stopped;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    return playback_->current == clipName && isPlaying();
}

void Animation::OnEnable() {
    if (playAutomatically_ && !defaultClip_.empty()) Play();
}

void Animation::OnDisable() {
    playback_->stopped = true;
}

}  // namespace engine
