/*
 * Signs the local user in to the platform's social service once per process, and afterwards
 * reports scores and opens the achievements screen through it. Start makes the single sign-in
 * request, guarded by the flag in once(); postScore depends on its success. Results come back
 * through callbacks that only write to the log.
 */
#include "game/leaderboard_manager.h"

#include <cstdint>

#include "platform/app/social.h"
#include "platform/core/log.h"
#include "platform/core/process_state.h"
#include "platform/scene/reflection.h"

namespace game {
namespace {

// The completions depend on no component; each is made once and reused.
void OnSignedIn(bool success) {
    // A failed sign-in is logged and nothing else: no retry is started from here.
    engine::Debug::Log(success ? "Login Success" : "Login Failed");
}

void OnScorePosted(bool success) {
    engine::Debug::Log(success ? "Score post Success" : "Score post Failed");
}

}  // namespace

// Returns a reference so that Start can both test and set the flag. It is shared by every instance
// of the component, not kept per object.
bool& LeaderboardManager::once() {
    static engine::ProcessState<bool> started("LeaderboardManager.once");
    return *started;
}

void LeaderboardManager::Start() {
    if (once()) return;
    // Set before the request and whatever its result, so a second component, or one started after
    // a failed sign-in, does not ask again.
    once() = true;
    engine::Social::localUser().Authenticate(&OnSignedIn);
}

void LeaderboardManager::postScore(int score) {
    // A score posted before sign-in has succeeded is dropped, not queued; the caller gets no sign
    // of it.
    if (!engine::Social::localUser().authenticated()) return;
    engine::Social::ReportScore(static_cast<std::int64_t>(score), leaderboard, &OnScorePosted);
}

void LeaderboardManager::showAchievement() {
    engine::Debug::Log("Achievements");
    engine::Social::ShowAchievementsUI();
}

void LeaderboardManager::showLeaderboard() {
    engine::Debug::Log("learderboard");
}

void LeaderboardManager::revealAcheivements() {
}

namespace {
// Runs during static initialization and makes the board id, the achievement fields and the four
// methods reachable by these names.
const auto registration = engine::RegisterComponent<LeaderboardManager>("LeaderboardManager")
                              .Field("leaderboard", &LeaderboardManager::leaderboard)
                              .Field("achievement1", &LeaderboardManager::achievement1)
                              .Field("achievement2", &LeaderboardManager::achievement2)
                              .Field("achievement3", &LeaderboardManager::achievement3)
                              .Field("achievement4", &LeaderboardManager::achievement4)
                              .Field("achievement5", &LeaderboardManager::achievement5)
                              .Field("achievement6", &LeaderboardManager::achievement6)
                              .Field("achievement7", &LeaderboardManager::achievement7)
                              .Field("achievement8", &LeaderboardManager::achievement8)
                              .Field("achievement9", &LeaderboardManager::achievement9)
                              .Field("achievement10", &LeaderboardManager::achievement10)
                              .Field("achievement11", &LeaderboardManager::achievement11)
                              .Field("achievement12", &LeaderboardManager::achievement12)
                              .Field("achievement13", &LeaderboardManager::achievement13)
                              .Field("achievement14", &LeaderboardManager::achievement14)
                              .Field("achievement15", &LeaderboardManager::achievement15)
                              .Method("postScore", &LeaderboardManager::postScore)
                              .Method("showAchievement", &LeaderboardManager::showAchievement)
                              .Method("showLeaderboard", &LeaderboardManager::showLeaderboard)
                              .Method("revealAcheivements", &LeaderboardManager::revealAcheivements);
}  // namespace

}  // namespace game
