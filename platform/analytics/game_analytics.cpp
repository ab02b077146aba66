/*
 * Takes the place of the analytics client by keeping what it is told in memory. The event
 * overloads copy their arguments into owned strings and pass through Record into one journal.
 * Remote configurations flow the other way: GameAnalyticsControl sets the content and the ready
 * flag, and GameAnalytics hands them to the game. Setting them tells no one; listeners run only
 * when RaiseRemoteConfigsUpdated is called. All of it shares one process-wide state, which is
 * reached through Locked.
 */
#include "platform/analytics/game_analytics.h"

#include <atomic>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/analytics/game_analytics_control.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"

namespace engine::analytics {
namespace {

// The content before any is set is an empty JSON object, so a reader that parses it gets valid
// JSON.
constexpr std::string_view kEmptyConfigs = "{}";

// Function objects cannot be compared with each other, so a listener is removed by its id.
struct Listener {
    GameAnalytics::ListenerId id;
    std::function<void()> call;
};

// Back to a fresh process's after an engine reset: not initialised, empty journal, no listeners,
// no configuration.
struct ClientState {
    // Only reported back by IsInitialized. Recording does not test it, so events sent before
    // Initialize enter the journal too.
    bool initialized = false;
    AnalyticsJournal journal;
    std::string remoteConfigs{kEmptyConfigs};
    bool remoteConfigsReady = false;
    // These two count how often the game asked for the ready flag and for the content; the control
    // side reads them without changing them.
    std::size_t readyQueries = 0;
    std::size_t contentReads = 0;
    std::vector<Listener> listeners;
};

// Never reused in a process, so a handle kept across an engine reset removes nothing new.
GameAnalytics::ListenerId NextListenerId() {
    // Kept outside ClientState so that a reset does not restart the numbering. The first id handed
    // out is 1.
    static std::atomic<GameAnalytics::ListenerId> last{0};
    return ++last;
}

// The client's state under its lock, which the handle holds while it lives.
SharedProcessState<ClientState>::Locked Locked() {
    // Callers keep the returned handle in a local variable, so several accesses in one scope
    // happen under a single lock.
    static SharedProcessState<ClientState> state("GameAnalytics");
    return state.Lock();
}

// The entry is complete before the lock is taken, so the lock covers just the append. Calls from
// several threads are ordered by who gets the lock first.
void Record(AnalyticsCall call) {
    const auto state = Locked();
    state->journal.push_back(std::move(call));
}

void RecordProgression(GAProgressionStatus status, std::vector<std::string> names, std::optional<int> score) {
    Record(ProgressionCall{status, std::move(names), score});
}

// The views are copied into strings because the entry outlives the call, while the caller's
// buffers may not.
void RecordAd(GAAdAction action, GAAdType adType, std::string_view adSdkName, std::string_view adPlacement,
              std::optional<GAAdError> noAdReason, std::optional<std::int64_t> duration) {
    Record(AdCall{action, adType, std::string(adSdkName), std::string(adPlacement), noAdReason, duration});
}

}  // namespace

void GameAnalytics::Initialize(std::string_view gameKey, std::string_view secretKey) {
    {
        // The inner block releases the lock before the log call, so logging does not run under it.
        // Each call adds an entry, a repeated one included.
        const auto state = Locked();
        state->initialized = true;
        state->journal.push_back(InitializeCall{std::string(gameKey), !secretKey.empty()});
    }
    Debug::Log(
        fmt::format("GameAnalytics: initialised (game key \"{}\"); events stay in this process", gameKey));
}

bool GameAnalytics::IsInitialized() {
    const auto state = Locked();
    return state->initialized;
}

// Without a score the entry holds no value, which differs from a score of 0. The longer overloads
// add names in order, outermost first.
void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression01) {
    RecordProgression(status, {std::string(progression01)}, std::nullopt);
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                        std::string_view progression02) {
    RecordProgression(status, {std::string(progression01), std::string(progression02)}, std::nullopt);
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                        std::string_view progression02, std::string_view progression03) {
    RecordProgression(status,
                      {std::string(progression01), std::string(progression02), std::string(progression03)},
                      std::nullopt);
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                        int score) {
    RecordProgression(status, {std::string(progression01)}, score);
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                        std::string_view progression02, int score) {
    RecordProgression(status, {std::string(progression01), std::string(progression02)}, score);
}

void GameAnalytics::NewProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                        std::string_view progression02, std::string_view progression03,
                                        int score) {
    RecordProgression(
        status, {std::string(progression01), std::string(progression02), std::string(progression03)}, score);
}

void GameAnalytics::NewDesignEvent(std::string_view eventId) {
    Record(DesignCall{std::string(eventId), std::nullopt});
}

// A value of 0 is recorded as given and so does not compare equal to the entry of the overload
// without a value.
void GameAnalytics::NewDesignEvent(std::string_view eventId, float value) {
    Record(DesignCall{std::string(eventId), value});
}

void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType adType, std::string_view adSdkName,
                               std::string_view adPlacement) {
    RecordAd(action, adType, adSdkName, adPlacement, std::nullopt, std::nullopt);
}

// Cannot be confused with the duration overload: GAAdError is a scoped enum, so a plain number
// does not convert to it and goes to the duration instead.
void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType adType, std::string_view adSdkName,
                               std::string_view adPlacement, GAAdError noAdReason) {
    RecordAd(action, adType, adSdkName, adPlacement, noAdReason, std::nullopt);
}

void GameAnalytics::NewAdEvent(GAAdAction action, GAAdType adType, std::string_view adSdkName,
                               std::string_view adPlacement, std::int64_t duration) {
    RecordAd(action, adType, adSdkName, adPlacement, std::nullopt, duration);
}

// Asking has a side effect, as every call counts as one query, whatever the answer.
bool GameAnalytics::IsRemoteConfigsReady() {
    const auto state = Locked();
    ++state->readyQueries;
    return state->remoteConfigsReady;
}

// Returns a copy, so the text stays valid after the lock is released and the content is replaced.
// It can be read before the ready flag is set; the read is counted either way.
std::string GameAnalytics::GetRemoteConfigsContentAsString() {
    const auto state = Locked();
    ++state->contentReads;
    return state->remoteConfigs;
}

// Adding does not call the listener, even if the configurations are ready by then; a late
// subscriber has to ask IsRemoteConfigsReady itself.
GameAnalytics::ListenerId GameAnalytics::AddRemoteConfigsUpdatedListener(std::function<void()> listener) {
    const auto state = Locked();
    const ListenerId id = NextListenerId();
    state->listeners.push_back({id, std::move(listener)});
    return id;
}

// An id that is unknown or already removed matches nothing and changes nothing.
void GameAnalytics::RemoveRemoteConfigsUpdatedListener(ListenerId id) {
    const auto state = Locked();
    std::erase_if(state->listeners, [id](const Listener& l) { return l.id == id; });
}

// Content and flag change under one lock, so a reader cannot see the new text with the old flag
// between the two assignments.
void GameAnalyticsControl::SetRemoteConfigs(std::string json, bool ready) {
    const auto state = Locked();
    state->remoteConfigs = std::move(json);
    state->remoteConfigsReady = ready;
}

void GameAnalyticsControl::SetRemoteConfigsReady(bool ready) {
    const auto state = Locked();
    state->remoteConfigsReady = ready;
}

// Copies the list under the lock and calls the copies after releasing it, so a listener can read
// the configurations or add and remove listeners without meeting a lock held here. The round is
// fixed by that copy: a listener removed during it is still called, and one added during it waits
// for the next raise.
void GameAnalyticsControl::RaiseRemoteConfigsUpdated() {
    std::vector<Listener> listeners;
    {
        const auto state = Locked();
        listeners = state->listeners;
    }
    // Listeners run on the calling thread, in the order they were added.
    for (const auto& listener : listeners) listener.call();
}

// Gives a snapshot; calls recorded later do not appear in it.
AnalyticsJournal GameAnalyticsControl::Journal() {
    const auto state = Locked();
    return state->journal;
}

std::size_t GameAnalyticsControl::ReadyQueries() {
    const auto state = Locked();
    return state->readyQueries;
}

std::size_t GameAnalyticsControl::ContentReads() {
    const auto state = Locked();
    return state->contentReads;
}

std::size_t GameAnalyticsControl::ListenerCount() {
    const auto state = Locked();
    return state->listeners.size();
}

}  // namespace engine::analytics
