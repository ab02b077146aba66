#include "game/menu_flow.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"
#include "sdk/runtime/sdk_manager.h"

namespace game::MenuFlow {

void OpenAtFullSpeed() {
    engine::AudioListener::SetVolume(1.0f);
    engine::Time::SetTimeScale(1.0f);
}

engine::Routine ShowPlayAfterLoading(engine::Ref<engine::GameObject> content,
                                     engine::Ref<engine::GameObject> cover) {
    co_await engine::WaitForSeconds{1.0f};
    co_await engine::WaitForSeconds{2.0f};
    content->SetActive(true);
    cover->SetActive(false);
}

void ReportLevelStarted(int level) {
    SDK::Runtime::SDKManager::NewProgressionEvent(level, SDK::Core::GAProgressionStatus::Start);
    SDK::Runtime::SDKManager::TrackGameLevel(level, SDK::Core::LevelStatus::Start);
}

}  // namespace game::MenuFlow
