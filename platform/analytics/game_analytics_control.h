#pragma once
// The test side of the game-analytics stand-in: play the server's part (set the remote
// configuration, announce an update) and read what the client was given. Thread-safe like the client.
// An engine reset puts the client back as a fresh process has it: not initialised, empty journal, no
// listeners, no configuration.

#include <cstddef>
#include <string>

#include "platform/analytics/analytics_journal.h"

namespace engine::analytics {

class GameAnalyticsControl {
  public:
    // Makes `json` the remote configuration and, unless told otherwise, ready. No update is raised.
    static void SetRemoteConfigs(std::string json, bool ready = true);
    static void SetRemoteConfigsReady(bool ready);
    // Calls every update listener once, in the order they were added, on this thread.
    static void RaiseRemoteConfigsUpdated();

    static AnalyticsJournal Journal();
    // Queries are counted rather than journalled: callers poll the ready flag once per frame.
    static std::size_t ReadyQueries();
    static std::size_t ContentReads();
    static std::size_t ListenerCount();
};

}  // namespace engine::analytics
