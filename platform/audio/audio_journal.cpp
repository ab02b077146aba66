#include "platform/audio/audio_journal.h"

#include "platform/core/frame_hooks.h"

namespace engine {
namespace {

std::vector<AudioJournalEntry>& Store() {
    static std::vector<AudioJournalEntry> entries;
    static const FrameHookId reset =
        FrameHooks::Add(FramePhase::Reset, "AudioJournal", [] { entries.clear(); });
    (void)reset;
    return entries;
}

}  // namespace

const std::vector<AudioJournalEntry>& AudioJournal::Entries() {
    return Store();
}

void AudioJournal::Clear() {
    Store().clear();
}

void AudioJournal::Write(AudioJournalEntry entry) {
    Store().push_back(std::move(entry));
}

}  // namespace engine
