#include "sdk/core/app_state_event_notifier.h"

#include <utility>

#include "platform/core/process_state.h"
#include "platform/java/no_destructor.h"

namespace SDK::Core {
namespace {

// Never destroyed: Java threads may still subscribe while the process exits. No client after an
// engine reset.
engine::SharedProcessState<std::shared_ptr<IAppStateEventClient>>::Locked Slot() {
    static engine::jni::NoDestructor<engine::SharedProcessState<std::shared_ptr<IAppStateEventClient>>> slot(
        "AppStateEventNotifier");
    return slot->Lock();
}

}  // namespace

std::shared_ptr<IAppStateEventClient> AppStateEventNotifier::Client() {
    const auto client = Slot();
    if (!*client) *client = AppStateEventClient::Create();
    return *client;
}

IAppStateEventClient::HandlerId AppStateEventNotifier::AddAppStateChanged(
    IAppStateEventClient::Handler handler) {
    return Client()->AddAppStateChanged(std::move(handler));
}

void AppStateEventNotifier::RemoveAppStateChanged(IAppStateEventClient::HandlerId id) {
    Client()->RemoveAppStateChanged(id);
}

}  // namespace SDK::Core
