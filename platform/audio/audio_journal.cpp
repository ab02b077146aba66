/*
 * Keeps the journal as one process-wide vector behind a single accessor, so a reference from
 * Entries() sees each later Write() and is emptied by Clear().
 */
#include "platform/audio/audio_journal.h"

#include "platform/core/process_state.h"

namespace engine {
namespace {

std::vector<AudioJournalEntry>& Store() {
    static ProcessState<std::vector<AudioJournalEntry>> entries("AudioJournal");
    return *entries;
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
