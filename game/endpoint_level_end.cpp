// Endpoint's level end: the level-complete routine, the crash-fail routine and the revive.
#include <string>

#include "game/endpoint.h"
#include "game/level_report.h"
#include "game/level_unlocks.h"
#include "game/levels.h"
#include "game/timer.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/delegate.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "sdk/runtime/sdk_manager.h"
#include "vehicle/veh_car_controller.h"

namespace game {

using engine::WaitForSeconds;
using SDK::Runtime::SDKManager;

void Endpoint::StartLevelComplete() {
    if (LevelOutcome::Claim(gameObject().scene(), LevelEnd::complete)) StartCoroutine(LevelCompleteRoutine());
}

engine::Routine Endpoint::LevelCompleteRoutine() {
    co_await WaitForSeconds{2.0f};
    complete->Play();
    Car().disablesteering();
    co_await WaitForSeconds{1.0f};
    engine::AudioListener::SetVolume(0.0f);
    engine::Time::SetTimeScale(0.3f);
    loading->SetActive(true);
    co_await WaitForSeconds{1.0f};
    co_await WaitForSeconds{1.0f};
    loading->SetActive(false);
    levelcomplete->SetActive(true);
    SDKManager::ShowBannerView(true);
    const int level = Levels::levelnum();
    LevelReport::Completed(level);
    levelfail->SetActive(false);
    if (level >= 1 && level <= 19) {
        LevelUnlocks::Unlock(level + 1);
        if (level == 7) engine::Debug::Log("pak");
    }
    engine::Time::SetTimeScale(0.0f);
}

// Each step first checks that the crash still ends the level: a revive reward may have come.
engine::Routine Endpoint::CrashFailRoutine(LevelOutcome::Ending crash) {
    co_await WaitForSeconds{1.0f};
    if (!LevelOutcome::Holds(gameObject().scene(), crash)) co_return;
    engine::AudioListener::SetVolume(0.0f);
    Car().disablesteering();
    loading->SetActive(true);
    co_await WaitForSeconds{1.0f};
    if (!LevelOutcome::Holds(gameObject().scene(), crash)) co_return;
    loading->SetActive(false);
    levelfail->SetActive(true);
    SDKManager::ShowBannerView(true);
    LevelReport::Failed(Levels::levelnum());
    engine::Time::SetTimeScale(0.0f);
}

void Endpoint::Revive() {
    SDKManager::ShowRewardedAd(
        std::string("Revive"),
        [rewarded = engine::Delegate<void()>(engine::Ref(this), &Endpoint::onReviveRewarded)] { rewarded(); },
        nullptr);
}

// Only the crash the button was offered for is revived, once; a second reward (two shows
// requested) or one after the level has ended another way does nothing.
void Endpoint::onReviveRewarded() {
    if (!*revivable_ || !LevelOutcome::Reopen(gameObject().scene(), **revivable_)) return;
    revivable_->reset();
    reviveBtn->SetActive(false);
    loading->SetActive(false);
    levelfail->SetActive(false);
    Timer::gameState() = GameState::start;
    Car().enablesteering();
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    LevelReport::Failed(Levels::levelnum());
}

}  // namespace game
