#pragma once
// Tracking clients of the rule-based app events (attribution, social, app analytics). Every
// concrete client built into the app registers a factory here, from its own .cpp:
//     static const SDK::Core::AppTrackEventClientRegistrar reg([] { return std::make_unique<MyClient>(); });
// AppTrackEventUtils makes one of each, in registration order, and initialises it on its first use.
// This build has no client. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/app_track_event.h"

namespace SDK::Core {

class IAppTrackEventClient {
  public:
    virtual ~IAppTrackEventClient() = default;
    virtual void Initialize() = 0;
    virtual void TrackEvent(const AppTrackEvent& appTrackEvent) = 0;
    virtual void TrackAdEvent(double value, std::string_view currency, std::string_view unitId,
                              std::string_view format, std::string_view source) = 0;
};

class AppTrackEventClient : public IAppTrackEventClient {
  public:
    void TrackAdEvent(double, std::string_view, std::string_view, std::string_view,
                      std::string_view) override {}

  protected:
    bool initialized = false;
};

using AppTrackEventClientFactory = std::function<std::unique_ptr<IAppTrackEventClient>()>;

struct AppTrackEventClientRegistrar {
    explicit AppTrackEventClientRegistrar(AppTrackEventClientFactory factory);
};

// The factories registered so far, in order.
const std::vector<AppTrackEventClientFactory>& AppTrackEventClientFactories();

}  // namespace SDK::Core
