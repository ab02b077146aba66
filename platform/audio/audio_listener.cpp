/*
 * Holds the master volume and pause in one process-wide state and derives the audio clock from it.
 * A real change of pause rebases that clock, so audio time stands still and then goes on without a
 * jump. Setters journal each call, even one that changes nothing.
 */
#include "platform/audio/audio_listener.h"

#include "platform/audio/audio_journal.h"
#include "platform/core/process_state.h"
#include "platform/core/time.h"
#include "platform/scene/reflection.h"

namespace engine {

static const auto audioListenerType = RegisterComponent<AudioListener>("AudioListener");
namespace {

struct ListenerState {
    float volume = 1.0f;
    bool paused = false;
    float pausedAt = 0.0f;     // audio time when the pause began
    float pausedTotal = 0.0f;  // game time spent paused before the current pause
};

ListenerState& State() {
    static ProcessState<ListenerState> state("AudioListener");
    return *state;
}

}  // namespace

float AudioListener::volume() {
    return State().volume;
}

void AudioListener::SetVolume(float volume) {
    State().volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    AudioJournal::Write({AudioEvent::ListenerVolume, "AudioListener", {}, State().volume, Time::time()});
}

bool AudioListener::pause() {
    return State().paused;
}

void AudioListener::SetPause(bool paused) {
    ListenerState& state = State();
    if (paused != state.paused) {
        if (paused) {
            // Read while `paused` is still false; afterwards AudioTime() would return the old
            // `pausedAt`.
            state.pausedAt = AudioTime();
        } else {
            // A first pause at game time 10 stores 10; unpausing at 14 makes the total 4, and
            // audio time resumes at 14 - 4 = 10.
            state.pausedTotal = Time::time() - state.pausedAt;
        }
        state.paused = paused;
    }
    AudioJournal::Write({AudioEvent::ListenerPause, "AudioListener", {}, paused ? 1.0f : 0.0f, Time::time()});
}

float AudioListener::AudioTime() {
    const ListenerState& state = State();
    return state.paused ? state.pausedAt : Time::time() - state.pausedTotal;
}

}  // namespace engine
