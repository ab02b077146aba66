#pragma once
// The platform's social service (player sign-in, leaderboards, achievements) as a local stand-in.
// Nothing leaves the process: every call is journalled, and sign-in and score reports answer with
// the success flag of SocialSettings. Answers are asynchronous, as on a phone: a completion runs on
// the main thread at the next Update run of the player loop, never inside the call. A score report
// while the local player is not signed in fails. An engine reset signs out, empties the journal,
// restores the default settings and drops the answers still on their way. Safe to call from any
// thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SocialSettings {
    bool authenticateSucceeds = true;
    bool reportScoreSucceeds = true;
    std::string userName = "Player";
    std::string userId = "local-player";
};

class LocalUser {
  public:
    // Starts a sign-in; `callback` (may be empty) gets the outcome. The signed-in state changes
    // when the outcome arrives, just before the callback runs.
    void Authenticate(std::function<void(bool)> callback);
    bool authenticated() const;
    // Empty until signed in.
    std::string userName() const;
    std::string id() const;
};

class Social {
  public:
    static LocalUser& localUser();
    static void ReportScore(std::int64_t score, std::string_view board, std::function<void(bool)> callback);
    static void ShowAchievementsUI();
    static void ShowLeaderboardUI();
};

enum class SocialCallKind { Authenticate, ReportScore, ShowAchievementsUI, ShowLeaderboardUI };

struct SocialCall {
    SocialCallKind kind;
    std::string board;       // ReportScore only
    std::int64_t score = 0;  // ReportScore only
    bool operator==(const SocialCall&) const = default;
};

// The test side: how the service answers, and what it was asked.
class SocialControl {
  public:
    static void Configure(SocialSettings settings);
    static std::vector<SocialCall> Journal();
};

}  // namespace engine
