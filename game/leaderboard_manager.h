#pragma once
// LeaderboardManager: the menus' link to the platform's social service (engine::Social). The first
// one to start in a process signs the local player in; the flag is set before the answer comes and
// is never cleared, so a failed sign-in is not tried again until the next boot, however often the
// menu scene loads. The button operations post a score (only while signed in), open the
// achievements screen, and write a log line. Each outcome is a log line.
//
// Main thread; the service's answers arrive on the main thread too.

#include <string>

#include "platform/core/mono_behaviour.h"

namespace game {

class LeaderboardManager : public engine::MonoBehaviour {
  public:
    // Scene data: the board scores go to, and achievement ids that no operation uses yet
    std::string leaderboard;
    std::string achievement1, achievement2, achievement3, achievement4, achievement5;
    std::string achievement6, achievement7, achievement8, achievement9, achievement10;
    std::string achievement11, achievement12, achievement13, achievement14, achievement15;

    // Whether this process has started the sign-in; false at each boot.
    static bool& once();

    // Button operations
    void postScore(int score);
    void showAchievement();
    void showLeaderboard();     // a log line only: it opens nothing
    void revealAcheivements();  // nothing

  protected:
    void Start() override;
};

}  // namespace game
