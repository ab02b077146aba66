#pragma once
// The app-state event: foreground and background changes of the Android app, reported by the SDK's
// Java notifier (com.vorn.sdk.HostAppStateEventNotifier) through a callback proxy.
//
// Java reports on one of its own threads. There the client only posts the change to the engine's
// main thread (SDKThreadDispatcher), where the handlers run: a handler may touch engine objects and
// bindable values. Handlers can be added and removed from any thread; each addition asks the Java
// notifier to start listening first, each removal asks it to stop afterwards (also when other
// handlers remain, as the notifier has always done). A change reaches the handlers registered when
// it is run on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/java/android_java_object.h"
#include "platform/java/android_java_proxy.h"
#include "sdk/core/sdk_enums.h"

namespace SDK::Core {

class IAppStateEventClient {
  public:
    using Handler = std::function<void(AppState)>;
    using HandlerId = std::uint64_t;

    virtual ~IAppStateEventClient() = default;

    // The AppStateChanged event. Add answers the handle that Remove takes.
    virtual HandlerId AddAppStateChanged(Handler handler) = 0;
    virtual void RemoveAppStateChanged(HandlerId id) = 0;
};

class AppStateEventClient final : public engine::AndroidJavaProxy, public IAppStateEventClient {
    struct Key {
        explicit Key() = default;
    };

  public:
    static constexpr std::string_view CallbackInterface = "com.vorn.sdk.HostAppStateEventCallback";
    static constexpr std::string_view NotifierClass = "com.vorn.sdk.HostAppStateEventNotifier";

    // Makes the proxy and the Java notifier for the current activity; a Java failure is thrown.
    static std::shared_ptr<AppStateEventClient> Create();
    explicit AppStateEventClient(Key);

    HandlerId AddAppStateChanged(Handler handler) override;
    void RemoveAppStateChanged(HandlerId id) override;

    // The callback, on the Java thread that reports.
    void onAppStateChanged(bool isBackground);
    engine::JavaValue Invoke(std::string_view methodName, std::span<const engine::JavaValue> args) override;

  private:
    void RaiseAppStateChanged(AppState state);  // main thread

    engine::AndroidJavaObject appStateEventNotifer;  // (sic) the Java notifier
    std::mutex mutex_;
    std::vector<std::pair<HandlerId, Handler>> appStateChanged;
    HandlerId nextId_ = 1;
};

}  // namespace SDK::Core
