#pragma once
// The adapter's side of the Java interfaces that the overseas ad SDK calls back: the init callback,
// the load listeners of the four formats, the shared ad listener of every loaded ad and the reward
// callback of a rewarded show. Each method is what the SDK calls: it writes its log line, then
// runs the handlers attached to its action, in the order they were attached. A new listener is made
// for every load and a new reward callback for every rewarded show; the SDK holds them while it
// needs them (JavaOverseasBridge hands them to Java as proxies).
//
// Threads: handlers are attached on the main thread before the object is handed to the SDK, which
// then calls the methods on its own threads, several at once if it likes. The methods log there and
// run the handlers there, so the adapter's handlers only post to the main thread. No method lets an
// exception out: a handler that throws is logged as an error and the rest still run.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/sdk_enums.h"

namespace SDK::QOverseas {

class OverseasAd;

// A delegate field of a listener: handlers added before the listener goes to the SDK, run in order.
template <class... Args>
class ProxyAction {
  public:
    void Add(std::function<void(Args...)> handler) { handlers_.push_back(std::move(handler)); }
    void operator()(const Args&... args) const;

  private:
    std::vector<std::function<void(Args...)>> handlers_;
};

namespace detail {
// Logs the exception being handled as an error line of the SDK.
void LogHandlerFailure() noexcept;
}  // namespace detail

template <class... Args>
void ProxyAction<Args...>::operator()(const Args&... args) const {
    for (const auto& handler : handlers_) {
        try {
            if (handler) handler(args...);
        } catch (...) {
            detail::LogHandlerFailure();
        }
    }
}

// Why a load failed (the SDK's IErrorResult).
class ErrorResult {
  public:
    virtual ~ErrorResult() = default;
    virtual int getErrCode() const = 0;
    virtual std::optional<std::string> getErrMsg() const = 0;
};

// Logs an error result as "<listener>\nErrorResult:\nCode:\n<code>\nMsg:\n<msg>". A null result, or
// one whose getters fail, is logged as such and the caller goes on.
void LogError(std::string_view listener, const ErrorResult* iErrorResult) noexcept;

// com.pelvo.overseas.ad.api.IInitCallback
class InitCallback {
  public:
    ProxyAction<> strategyInitComplete;
    ProxyAction<> mixAdInitComplete;
    ProxyAction<int, std::optional<std::string>> channelInitComplete;  // the code and the info's text
    ProxyAction<> initComplete;

    void onStrategyInitComplete() const noexcept;
    void onMixAdInitComplete() const noexcept;
    // `channelAppInfoData` is the text of the SDK's info object (its toString()), none for Java null.
    void onChannelInitComplete(int code, const std::optional<std::string>& channelAppInfoData) const noexcept;
    void onInitComplete() const noexcept;
};

// com.pelvo.overseas.ad.api.IAdListener: the events of one loaded ad.
class AdListener {
  public:
    explicit AdListener(Core::AdFormat format) : adFormat(format) {}

    ProxyAction<> adExpose;
    ProxyAction<> adClick;
    ProxyAction<> adDismissed;
    ProxyAction<> adClose;
    ProxyAction<int, std::optional<std::string>> adError;
    const Core::AdFormat adFormat;

    void onAdExpose() const noexcept;
    void onAdClick() const noexcept;
    void onAdDismissed() const noexcept;
    void onAdClose() const noexcept;
    void onAdError(int code, const std::optional<std::string>& msg) const noexcept;
};

// The load listener of one format (IAppOpenAdListener, IInterstitialAdListener, IRewardedAdListener,
// ITemplateAdListener): the loaded ad, or an error result (possibly null).
class AdLoadListener {
  public:
    static std::shared_ptr<AdLoadListener> AppOpenAdListener();
    static std::shared_ptr<AdLoadListener> InterstitialAdListener();
    static std::shared_ptr<AdLoadListener> RewardedAdListener();
    static std::shared_ptr<AdLoadListener> TemplateAdListener();

    // `name` is the listener's class, `loadedMethod` its loaded call ("onInterstitialAdLoaded").
    AdLoadListener(std::string name, std::string loadedMethod);

    ProxyAction<std::shared_ptr<OverseasAd>> loaded;
    ProxyAction<std::shared_ptr<ErrorResult>> error;

    const std::string& name() const { return name_; }
    const std::string& loadedMethod() const { return loadedMethod_; }

    void onLoaded(const std::shared_ptr<OverseasAd>& ad) const noexcept;
    void onError(const std::shared_ptr<ErrorResult>& iErrorResult) const noexcept;

  private:
    std::string name_;
    std::string loadedMethod_;
};

// com.pelvo.overseas.ad.api.IRewardCallback: the outcome of one rewarded show.
class RewardCallback {
  public:
    ProxyAction<> reward;
    ProxyAction<std::optional<std::string>> failed;

    void onReward() const noexcept;
    void onFailed(const std::optional<std::string>& msg) const noexcept;
};

}  // namespace SDK::QOverseas
