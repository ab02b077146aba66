#include "sdk/overseas/overseas_listeners.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "platform/core/enum_names.h"
#include "sdk/core/sdk_debug.h"

namespace SDK::QOverseas {

using Core::SDKDebug;

namespace detail {

void LogHandlerFailure() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        SDKDebug::LogError(std::string("Overseas listener handler failed: ") + error.what());
    } catch (...) {
        SDKDebug::LogError("Overseas listener handler failed");
    }
}

}  // namespace detail

void LogError(std::string_view listener, const ErrorResult* iErrorResult) noexcept {
    try {
        if (iErrorResult == nullptr) {
            SDKDebug::LogError(fmt::format("{0}\nErrorResult:\nnull", listener));
            return;
        }
        const int code = iErrorResult->getErrCode();
        const std::optional<std::string> message = iErrorResult->getErrMsg();
        SDKDebug::LogError(
            fmt::format("{0}\nErrorResult:\nCode:\n{1}\nMsg:\n{2}", listener, code, message.value_or("")));
    } catch (const std::exception& error) {
        SDKDebug::LogError(fmt::format("{0}\nErrorResult:\n{1}", listener, error.what()));
    }
}

// InitCallback

void InitCallback::onStrategyInitComplete() const noexcept {
    SDKDebug::Log("InitCallback onStrategyInitComplete");
    strategyInitComplete();
}

void InitCallback::onMixAdInitComplete() const noexcept {
    SDKDebug::Log("InitCallback onMixAdInitComplete");
    mixAdInitComplete();
}

void InitCallback::onChannelInitComplete(
    int code, const std::optional<std::string>& channelAppInfoData) const noexcept {
    SDKDebug::Log(fmt::format("{0} {1}\nCode:\n{2}\nChannelAppInfoData:\n{3}", "InitCallback",
                              "onChannelInitComplete", code, channelAppInfoData.value_or("null")));
    channelInitComplete(code, channelAppInfoData);
}

void InitCallback::onInitComplete() const noexcept {
    SDKDebug::Log("InitCallback onInitComplete");
    initComplete();
}

// AdListener

namespace {

void LogAdEvent(Core::AdFormat format, std::string_view method) {
    SDKDebug::Log(fmt::format("{0} {1} {2}", engine::EnumName(format), "AdListener", method));
}

}  // namespace

void AdListener::onAdExpose() const noexcept {
    LogAdEvent(adFormat, "onAdExpose");
    adExpose();
}

void AdListener::onAdClick() const noexcept {
    LogAdEvent(adFormat, "onAdClick");
    adClick();
}

void AdListener::onAdDismissed() const noexcept {
    LogAdEvent(adFormat, "onAdDismissed");
    adDismissed();
}

void AdListener::onAdClose() const noexcept {
    LogAdEvent(adFormat, "onAdClose");
    adClose();
}

void AdListener::onAdError(int code, const std::optional<std::string>& msg) const noexcept {
    SDKDebug::LogError(fmt::format("{0} {1} {2}\nCode: {3}\nMsg: {4}", engine::EnumName(adFormat),
                                   "AdListener", "onAdError", code, msg.value_or("")));
    adError(code, msg);
}

// AdLoadListener

std::shared_ptr<AdLoadListener> AdLoadListener::AppOpenAdListener() {
    return std::make_shared<AdLoadListener>("AppOpenAdListener", "onAppOpenAdLoaded");
}
std::shared_ptr<AdLoadListener> AdLoadListener::InterstitialAdListener() {
    return std::make_shared<AdLoadListener>("InterstitialAdListener", "onInterstitialAdLoaded");
}
std::shared_ptr<AdLoadListener> AdLoadListener::RewardedAdListener() {
    return std::make_shared<AdLoadListener>("RewardedAdListener", "onRewardedAdLoaded");
}
std::shared_ptr<AdLoadListener> AdLoadListener::TemplateAdListener() {
    return std::make_shared<AdLoadListener>("TemplateAdListener", "onTemplateAdLoaded");
}

AdLoadListener::AdLoadListener(std::string name, std::string loadedMethod)
    : name_(std::move(name)), loadedMethod_(std::move(loadedMethod)) {
}

void AdLoadListener::onLoaded(const std::shared_ptr<OverseasAd>& ad) const noexcept {
    SDKDebug::Log(name_ + " " + loadedMethod_);
    loaded(ad);
}

void AdLoadListener::onError(const std::shared_ptr<ErrorResult>& iErrorResult) const noexcept {
    LogError(name_ + " onError", iErrorResult.get());
    error(iErrorResult);
}

// RewardCallback

void RewardCallback::onReward() const noexcept {
    SDKDebug::Log("RewardCallback onReward");
    reward();
}

void RewardCallback::onFailed(const std::optional<std::string>& msg) const noexcept {
    SDKDebug::LogError("RewardCallback onFailed\nMsg:\n" + msg.value_or(""));
    failed(msg);
}

}  // namespace SDK::QOverseas
