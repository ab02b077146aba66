#pragma once
// Timer: the level's countdown, in whole minutes (LeftTime2) and the seconds of the current minute
// (LeftTime), shown on the HUD's two texts. A displayed minute runs from 60 down to 1: the seconds
// wrap to 60 once they reach 1, so each full minute lasts 59 s of game time and a level of
// TotalTime s and TotalTime2 minutes lasts (TotalTime - 1) + 59 x TotalTime2 s. With fewer than one
// whole minute left it raises TIME_WARING once per latch cycle (warningState); AD_ADD_TIME adds 30 s
// and raises TIME_WARING_Cancel. When the minutes reach -1 the level fails by time-out: the loading
// cover and silence at once, 2 s later the fail panel, the banner and the Fail reports.
//
// The clock runs only while the process-wide game state is `start` and the level has not been won
// (LevelOutcome): a crash pauses it, a revive lets it run again, and from the moment a level-ending
// routine claims the win it stands still, so a time-out cannot fail a finished level. A time-out
// while the level is already failing (a crash trigger's fail) reports nothing more.
//
// While counting it enables the bus's car controller whenever it finds it disabled.

#include "platform/core/enum_names.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace game {

// `def` from process start (and after an engine reset) until a countdown starts; `watchedAd` is
// set by nothing in the game: the countdown turns it into 30 s more and `start`.
ENGINE_ENUM(GameState, int, start = 0, pause = 1, watchedAd = 2, def = 3);
// NONE: no warning due or sent; Trigger: one is due; Sending: it has been sent.
ENGINE_ENUM(WarningState, int, NONE = 0, Trigger = 1, Sending = 2);

class Timer : public engine::MonoBehaviour {
  public:
    // The game state, for the process: it survives scene loads.
    static GameState& gameState();

    // Set in the scene: the level's starting seconds and whole minutes (a whole number)
    float TotalTime = 0.0f;
    float TotalTime2 = 0.0f;
    // The clock: seconds of this minute, and whole minutes besides (-1 once the time is up)
    float LeftTime = 0.0f;
    float LeftTime2 = 0.0f;
    engine::Ref<engine::GameObject> levelfail;
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> player;  // the bus, with its car controller
    engine::Ref<engine::Text> timer1;        // seconds
    engine::Ref<engine::Text> timer2;        // minutes
    WarningState warningState = WarningState::NONE;

    // The AD_ADD_TIME listener: 30 s more (carried into a minute at 60) and the warning cancelled,
    // in every game state.
    void onAdAddTime();

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void sendTimeWarning();
    void TimeOut();
    engine::Routine TimeOutRoutine();
};

}  // namespace game
