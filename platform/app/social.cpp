/*
 * Answers each social request from one locked, process-wide state and hands the result back
 * through the player loop. A request is journalled and its outcome decided under the lock,
 * together with the state's current generation; the answer then waits for the next Update run.
 * There the generation is compared again, and an answer from before a reset is dropped.
 */
#include "platform/app/social.h"

#include <atomic>

#include "platform/core/player_loop.h"
#include "platform/core/process_state.h"

namespace engine {
namespace {

// Atomic, so states created on different threads still get different numbers.
std::uint64_t NextGeneration() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Signed out, empty journal, default settings after an engine reset.
struct SocialState {
    SocialSettings settings;
    bool authenticated = false;
    std::vector<SocialCall> journal;
    // New with each fresh state, so answers asked for before an engine reset are dropped.
    std::uint64_t generation = NextGeneration();
};

// The lock lasts as long as the returned object, so callers keep it in a short scope and copy out
// what they need.
SharedProcessState<SocialState>::Locked State() {
    static SharedProcessState<SocialState> state("Social");
    return state.Lock();
}

// Runs `answer` once at the next Update run of the player loop, unless the service was reset since.
void Deliver(std::uint64_t generation, std::function<void()> answer) {
    PlayerLoop::Add(PlayerLoopTiming::Update, [generation, answer = std::move(answer)] {
        bool current = false;
        {
            // This scope ends before the answer runs: the sign-in answer takes the lock again
            // itself, and callbacks may call back into the service.
            const auto state = State();
            current = state->generation == generation;
        }
        if (current) answer();
        // False takes the entry off the loop, so the answer isn't repeated at the next Update.
        return false;
    });
}

void Record(SocialCall call) {
    const auto state = State();
    state->journal.push_back(std::move(call));
}

}  // namespace

void LocalUser::Authenticate(std::function<void(bool)> callback) {
    bool succeeds = false;
    std::uint64_t generation = 0;
    {
        const auto state = State();
        state->journal.push_back({SocialCallKind::Authenticate, {}, 0});
        // The outcome is fixed here; a Configure between this call and the answer doesn't change
        // it.
        succeeds = state->settings.authenticateSucceeds;
        generation = state->generation;
    }
    Deliver(generation, [succeeds, callback = std::move(callback)] {
        {
            const auto state = State();
            // A failed attempt doesn't sign out a player who is already signed in.
            state->authenticated = state->authenticated || succeeds;
        }
        if (callback) callback(succeeds);
    });
}

bool LocalUser::authenticated() const {
    const auto state = State();
    return state->authenticated;
}

std::string LocalUser::userName() const {
    const auto state = State();
    return state->authenticated ? state->settings.userName : std::string();
}

std::string LocalUser::id() const {
    const auto state = State();
    return state->authenticated ? state->settings.userId : std::string();
}

LocalUser& Social::localUser() {
    static LocalUser user;
    return user;
}

void Social::ReportScore(std::int64_t score, std::string_view board, std::function<void(bool)> callback) {
    bool succeeds = false;
    std::uint64_t generation = 0;
    {
        const auto state = State();
        state->journal.push_back({SocialCallKind::ReportScore, std::string(board), score});
        // Reads the signed-in state at the time of the call: a score reported after Authenticate
        // but before its answer has arrived fails.
        succeeds = state->authenticated && state->settings.reportScoreSucceeds;
        generation = state->generation;
    }
    // Without a callback there is nobody to tell, so nothing is queued; the journal entry is
    // already made.
    if (callback) Deliver(generation, [succeeds, callback = std::move(callback)] { callback(succeeds); });
}

void Social::ShowAchievementsUI() {
    Record({SocialCallKind::ShowAchievementsUI, {}, 0});
}

void Social::ShowLeaderboardUI() {
    Record({SocialCallKind::ShowLeaderboardUI, {}, 0});
}

void SocialControl::Configure(SocialSettings settings) {
    const auto state = State();
    state->settings = std::move(settings);
}

std::vector<SocialCall> SocialControl::Journal() {
    const auto state = State();
    // Copied under the lock, so the caller's list doesn't change with later calls.
    return state->journal;
}

}  // namespace engine
