#pragma once
// AppStateEventNotifier: the process's app-state event. Its client (AppStateEventClient, over the
// SDK's Java notifier) is made at the first subscription; a failure to make it, or of the Java
// "startListening", reaches the subscriber, and the next subscription tries again. Handlers run on
// the main thread; subscribing and unsubscribing work from any thread. An engine reset drops the
// client with its handlers, which belong to the world that was torn down.

#include <memory>

#include "sdk/core/app_state_event_client.h"

namespace SDK::Core {

class AppStateEventNotifier {
  public:
    static IAppStateEventClient::HandlerId AddAppStateChanged(IAppStateEventClient::Handler handler);
    static void RemoveAppStateChanged(IAppStateEventClient::HandlerId id);

  private:
    static std::shared_ptr<IAppStateEventClient> Client();
};

}  // namespace SDK::Core
