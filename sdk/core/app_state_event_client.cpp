/*
 * Passes the Java notifier's foreground and background signals to registered handlers on the main
 * thread. Create ties the Java object to this proxy; a callback then goes through Invoke and
 * onAppStateChanged, is queued on the dispatcher and ends in RaiseAppStateChanged. The mutex
 * guards the handler list and is not held during calls into Java or into handlers.
 */
#include "sdk/core/app_state_event_client.h"

#include <variant>

#include "sdk/core/sdk_android_utils.h"
#include "sdk/core/sdk_thread_dispatcher.h"

namespace SDK::Core {

std::shared_ptr<AppStateEventClient> AppStateEventClient::Create() {
    // The notifier takes the client as a shared pointer, which does not exist yet inside the
    // constructor, hence the two steps.
    auto client = std::make_shared<AppStateEventClient>(Key{});
    client->appStateEventNotifer =
        engine::AndroidJavaObject(NotifierClass, SDKAndroidUtils::Activity(), client);
    return client;
}

AppStateEventClient::AppStateEventClient(Key) : AndroidJavaProxy(CallbackInterface) {
}

IAppStateEventClient::HandlerId AppStateEventClient::AddAppStateChanged(Handler handler) {
    appStateEventNotifer.Call("startListening");
    const std::lock_guard lock(mutex_);
    const HandlerId id = nextId_++;
    appStateChanged.emplace_back(id, std::move(handler));
    return id;
}

void AppStateEventClient::RemoveAppStateChanged(HandlerId id) {
    {
        const std::lock_guard lock(mutex_);
        std::erase_if(appStateChanged, [id](const auto& entry) { return entry.first == id; });
    }
    appStateEventNotifer.Call("stopListening");
}

void AppStateEventClient::onAppStateChanged(bool isBackground) {
    const AppState state = isBackground ? AppState::Background : AppState::Foreground;
    // The queued action does not keep the client alive; if it is gone by then, the signal is
    // dropped.
    const std::weak_ptr<AppStateEventClient> self =
        std::static_pointer_cast<AppStateEventClient>(shared_from_this());
    SDKThreadDispatcher::RunOnMainThread([self, state] {
        if (const auto client = self.lock()) client->RaiseAppStateChanged(state);
    });
}

void AppStateEventClient::RaiseAppStateChanged(AppState state) {
    std::vector<Handler> handlers;
    {
        const std::lock_guard lock(mutex_);
        // Handlers run from a copy, so one may add or remove handlers meanwhile; one removed
        // during the round is still called in it.
        for (const auto& entry : appStateChanged) handlers.push_back(entry.second);
    }
    for (const Handler& handler : handlers) {
        if (handler) handler(state);
    }
}

engine::JavaValue AppStateEventClient::Invoke(std::string_view methodName,
                                              std::span<const engine::JavaValue> args) {
    // The type is checked before std::get, which would throw on another alternative; every other
    // call goes to the base class.
    if (methodName == "onAppStateChanged" && args.size() == 1 && std::holds_alternative<bool>(args[0])) {
        onAppStateChanged(std::get<bool>(args[0]));
        return {};
    }
    return AndroidJavaProxy::Invoke(methodName, args);
}

}  // namespace SDK::Core
