/*
 * Counts a level down frame by frame and fails it when the time is gone. Start copies the scene's
 * totals into the running clock and sets the shared game state to start; from then on Update takes
 * time off and either raises the warning or calls TimeOut. Extra time arrives through the event
 * bus. TimeOut leaves the delayed fail panel to a coroutine.
 */
#include "game/timer.h"

#include <string>

#include "game/event_bus.h"
#include "game/level_outcome.h"
#include "game/level_report.h"
#include "game/levels.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/core/math/mathf.h"
#include "platform/core/process_state.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/scene/reflection.h"
#include "sdk/runtime/sdk_manager.h"
#include "vehicle/veh_car_controller.h"

namespace game {
namespace {

// The enum's zero is start, so this initialiser is what makes a fresh state begin at def.
struct GameStateValue {
    GameState value = GameState::def;
};

void Show(engine::Text& text, float value) {
    text.SetText(engine::text::FormatInt(engine::Mathf::RoundToInt(value)));
}

}  // namespace

GameState& Timer::gameState() {
    static engine::ProcessState<GameStateValue> state("Timer.gameState");
    return state->value;
}

void Timer::Start() {
    gameState() = GameState::start;
    LeftTime = TotalTime;
    LeftTime2 = TotalTime2;
    engine::Debug::Log("leftTime:" + engine::text::FormatFloat(LeftTime) +
                       " LeftTime2:" + engine::text::FormatFloat(LeftTime2));
    EventBus::AddListener(GameEventId::AD_ADD_TIME, engine::Ref(this), &Timer::onAdAddTime);
}

void Timer::OnDestroy() {
    EventBus::RemoveListener(GameEventId::AD_ADD_TIME, engine::Ref(this), &Timer::onAdAddTime);
}

void Timer::Update() {
    // The test for -1 is exact and relies on the minutes moving in steps of one from a whole
    // number. A start of 1.5 would go 0.5, -0.5, -1.5 and step over it.
    if (LeftTime2 == -1.0f || !(LeftTime > 0.0f)) return;
    if (LevelOutcome::state(gameObject().scene()) == LevelEnd::complete) return;
    if (gameState() == GameState::start) {
        LeftTime -= engine::Time::deltaTime();
        Show(*timer1, LeftTime);
        Show(*timer2, LeftTime2);
        // The seconds are set to 60, so what a frame overshoots is dropped: 1.01 less 0.02 gives
        // 0.99, which becomes 60 with one minute fewer.
        if (LeftTime <= 1.0f) {
            LeftTime = 60.0f;
            LeftTime2 -= 1.0f;
            Show(*timer2, LeftTime2);
        }
        // The time-out is tested first because -1 is below 1 as well. The warning is due once the
        // minutes go from 1 to 0.
        if (LeftTime2 == -1.0f) {
            TimeOut();
        } else if (LeftTime2 < 1.0f && warningState == WarningState::NONE) {
            warningState = WarningState::Trigger;
            sendTimeWarning();
        }
        auto controller = player->GetComponent<vehicle::VehCarController>();
        if (!controller->enabled()) controller->SetEnabled(true);
    }
    // Going back to start makes the bonus apply once: 45 s becomes 15 s and a minute more, 20 s
    // becomes 50 s.
    if (gameState() == GameState::watchedAd) {
        if (LeftTime >= 30.0f) {
            LeftTime2 += 1.0f;
            LeftTime -= 30.0f;
        } else {
            LeftTime += 30.0f;
        }
        gameState() = GameState::start;
    }
}

void Timer::sendTimeWarning() {
    if (warningState != WarningState::Trigger) return;
    EventBus::Raise(GameEventId::TIME_WARING);
    warningState = WarningState::Sending;
}

// With the latch at NONE again, a clock still under one whole minute warns anew on its next
// counted frame: 0 minutes 20 s becomes 0 minutes 50 s, and the cancelled warning is raised again.
void Timer::onAdAddTime() {
    LeftTime += 30.0f;
    if (LeftTime >= 60.0f) {
        LeftTime -= 60.0f;
        LeftTime2 += 1.0f;
    }
    EventBus::Raise(GameEventId::TIME_WARING_Cancel);
    warningState = WarningState::NONE;
}

// A level that already fails another way (a crash trigger's fail) is not failed again.
void Timer::TimeOut() {
    if (!LevelOutcome::Claim(gameObject().scene(), LevelEnd::fail)) return;
    loading->SetActive(true);
    engine::AudioListener::SetVolume(0.0f);
    StartCoroutine(TimeOutRoutine());
}

engine::Routine Timer::TimeOutRoutine() {
    co_await engine::WaitForSeconds{1.0f};
    co_await engine::WaitForSeconds{1.0f};
    // The waits above run on game time, so the time scale may drop to 0 only after them.
    engine::Time::SetTimeScale(0.0f);
    loading->SetActive(false);
    levelfail->SetActive(true);
    SDK::Runtime::SDKManager::ShowBannerView(true);
    LevelReport::Failed(Levels::levelnum());
}

namespace {
const auto registration = engine::RegisterComponent<Timer>("Timer")
                              .Field("TotalTime", &Timer::TotalTime)
                              .Field("TotalTime2", &Timer::TotalTime2)
                              .Field("LeftTime", &Timer::LeftTime)
                              .Field("LeftTime2", &Timer::LeftTime2)
                              .Field("levelfail", &Timer::levelfail)
                              .Field("loading", &Timer::loading)
                              .Field("player", &Timer::player)
                              .Field("timer1", &Timer::timer1)
                              .Field("timer2", &Timer::timer2)
                              .Field("warningState", &Timer::warningState)
                              .Method("onAdAddTime", &Timer::onAdAddTime);
}  // namespace

}  // namespace game
