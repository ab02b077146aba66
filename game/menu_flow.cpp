/*
 * Resets the listener volume and time scale at once, and separately reveals a menu's content
 * through a coroutine timed in game time.
 */
#include "game/menu_flow.h"

#include "platform/audio/audio_listener.h"
#include "platform/core/time.h"

namespace game::MenuFlow {

void OpenAtFullSpeed() {
    engine::AudioListener::SetVolume(1.0f);
    engine::Time::SetTimeScale(1.0f);
}

engine::Routine ShowPlayAfterLoading(engine::Ref<engine::GameObject> content,
                                     engine::Ref<engine::GameObject> cover) {
    // The waits run one after the other, so the swap comes 3 s after the routine starts.
    co_await engine::WaitForSeconds{1.0f};
    co_await engine::WaitForSeconds{2.0f};
    content->SetActive(true);
    cover->SetActive(false);
}

}  // namespace game::MenuFlow
