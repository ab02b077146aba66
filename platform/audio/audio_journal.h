#pragma once
// The headless audio back-end: instead of mixing, it writes down every playback request and
// listener change, in call order, so tests can tell what would have been heard. Cleared by
// Clear() and by an engine reset. Main thread only.

#include <string>
#include <vector>

namespace engine {

enum class AudioEvent { Play, PlayOneShot, Stop, Pause, UnPause, ListenerVolume, ListenerPause };

struct AudioJournalEntry {
    AudioEvent event;
    std::string source;  // the source's object path; "AudioListener" for listener changes
    std::string clip;    // empty when there is none or for listener changes
    float value = 0.0f;  // volume for plays (the source's volume times the one-shot scale), the
                         // new volume or pause flag (1/0) for listener changes
    float time = 0.0f;   // game time of the call
};

class AudioJournal {
  public:
    static const std::vector<AudioJournalEntry>& Entries();
    static void Clear();
    static void Write(AudioJournalEntry entry);
};

}  // namespace engine
