#pragma once
// AdsLoadHandler: keeps one ad format loaded. It holds the network adapter's load operation for the
// format and calls it one frame after the handler is made, one frame after the ad closes, and
// SDKSettings::RetryDelay seconds of real time after a failure (whatever the time scale), retrying
// without limit and with the same delay every time. A load that falls due while a request is
// pending is dropped, so a close and a retry that meet produce one request. The adapter tells the
// handler each outcome: OnLoaded, OnClosed, OnFailed.
//
// Every line names the load operation ("LoadInterstitialAd"): a green line when the handler asks
// for a load, an orange one with the pending flag, the failures since the last success and the delay
// at each outcome, and an error line for a retry wait that a newer failure cut short.
//
// Main thread only: the network adapter hands the outcomes it hears on the ad SDK's threads to the
// main thread before it tells the handler. The waits run on the player loop; a handler that is
// destroyed ends its waits without a load.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/tasks/tasks.h"

namespace SDK::QAds {

class AdsLoadHandler {
  public:
    // `loaderName` is the name of the operation `loader` wraps, as the log writes it. The first load
    // follows one frame later.
    AdsLoadHandler(std::string loaderName, std::function<void()> loader);
    ~AdsLoadHandler();
    AdsLoadHandler(const AdsLoadHandler&) = delete;
    AdsLoadHandler& operator=(const AdsLoadHandler&) = delete;

    // The outcomes of a load or a showing of this format
    void OnLoaded();
    void OnClosed();
    void OnFailed();

  private:
    engine::Task<> AsyncLoad(engine::CancellationToken lifetime);
    engine::Task<> AsyncLoad(double delay, engine::CancellationToken token,
                             engine::CancellationToken lifetime);
    void Load();
    void Log(std::string_view method) const;

    std::string loaderName_;
    std::function<void()> loader;
    bool loaded = false;  // a request is pending
    int retryCount = 0;
    int retryDelay;
    std::optional<engine::CancellationTokenSource> retryCts;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace SDK::QAds
