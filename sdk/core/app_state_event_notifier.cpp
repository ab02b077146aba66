#include "sdk/core/app_state_event_notifier.h"

#include <mutex>
#include <utility>

#include "platform/core/frame_hooks.h"
#include "platform/java/no_destructor.h"

namespace SDK::Core {
namespace {

struct ClientSlot {
    std::mutex mutex;
    std::shared_ptr<IAppStateEventClient> client;
};

// Never destroyed: Java threads may still subscribe while the process exits.
ClientSlot& Slot() {
    static engine::jni::NoDestructor<ClientSlot> slot;
    return *slot;
}

[[maybe_unused]] const engine::FrameHookId dropOnReset =
    engine::FrameHooks::Add(engine::FramePhase::Reset, "AppStateEventNotifier", [] {
        ClientSlot& slot = Slot();
        const std::lock_guard lock(slot.mutex);
        slot.client.reset();
    });

}  // namespace

std::shared_ptr<IAppStateEventClient> AppStateEventNotifier::Client() {
    ClientSlot& slot = Slot();
    const std::lock_guard lock(slot.mutex);
    if (!slot.client) slot.client = AppStateEventClient::Create();
    return slot.client;
}

IAppStateEventClient::HandlerId AppStateEventNotifier::AddAppStateChanged(
    IAppStateEventClient::Handler handler) {
    return Client()->AddAppStateChanged(std::move(handler));
}

void AppStateEventNotifier::RemoveAppStateChanged(IAppStateEventClient::HandlerId id) {
    Client()->RemoveAppStateChanged(id);
}

}  // namespace SDK::Core
