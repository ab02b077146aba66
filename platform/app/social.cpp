#include "platform/app/social.h"

#include <mutex>

#include "platform/core/player_loop.h"

namespace engine {
namespace {

struct SocialState {
    std::mutex mutex;
    SocialSettings settings;
    bool authenticated = false;
    std::vector<SocialCall> journal;
    // Bumped by Reset, so answers asked for before it are dropped.
    std::uint64_t generation = 0;
};

SocialState& State() {
    static SocialState state;
    return state;
}

// Runs `answer` once at the next Update run of the player loop, unless the service was reset since.
void Deliver(std::uint64_t generation, std::function<void()> answer) {
    PlayerLoop::Add(PlayerLoopTiming::Update, [generation, answer = std::move(answer)] {
        bool current = false;
        {
            auto& state = State();
            std::lock_guard lock(state.mutex);
            current = state.generation == generation;
        }
        if (current) answer();
        return false;
    });
}

void Record(SocialCall call) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.journal.push_back(std::move(call));
}

}  // namespace

void LocalUser::Authenticate(std::function<void(bool)> callback) {
    bool succeeds = false;
    std::uint64_t generation = 0;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        state.journal.push_back({SocialCallKind::Authenticate, {}, 0});
        succeeds = state.settings.authenticateSucceeds;
        generation = state.generation;
    }
    Deliver(generation, [succeeds, callback = std::move(callback)] {
        {
            auto& state = State();
            std::lock_guard lock(state.mutex);
            state.authenticated = state.authenticated || succeeds;
        }
        if (callback) callback(succeeds);
    });
}

bool LocalUser::authenticated() const {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.authenticated;
}

std::string LocalUser::userName() const {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.authenticated ? state.settings.userName : std::string();
}

std::string LocalUser::id() const {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.authenticated ? state.settings.userId : std::string();
}

LocalUser& Social::localUser() {
    static LocalUser user;
    return user;
}

void Social::ReportScore(std::int64_t score, std::string_view board, std::function<void(bool)> callback) {
    bool succeeds = false;
    std::uint64_t generation = 0;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        state.journal.push_back({SocialCallKind::ReportScore, std::string(board), score});
        succeeds = state.authenticated && state.settings.reportScoreSucceeds;
        generation = state.generation;
    }
    if (callback) Deliver(generation, [succeeds, callback = std::move(callback)] { callback(succeeds); });
}

void Social::ShowAchievementsUI() {
    Record({SocialCallKind::ShowAchievementsUI, {}, 0});
}

void Social::ShowLeaderboardUI() {
    Record({SocialCallKind::ShowLeaderboardUI, {}, 0});
}

void SocialControl::Configure(SocialSettings settings) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.settings = std::move(settings);
}

std::vector<SocialCall> SocialControl::Journal() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.journal;
}

void SocialControl::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.settings = SocialSettings{};
    state.authenticated = false;
    state.journal.clear();
    ++state.generation;
}

}  // namespace engine
