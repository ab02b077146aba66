/*
 * Turns the reported outcomes of one ad format into log lines and scheduled loads. The constructor
 * and OnClosed start a one-frame wait, OnFailed a delayed one, and both waits end in Load, which
 * alone calls the loader. The pending flag, set in Load and cleared by OnLoaded and OnFailed,
 * decides whether a due load goes out.
 */
#include "sdk/ads/ads_load_handler.h"

#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/core/text.h"
#include "sdk/core/sdk_debug.h"
#include "sdk/core/sdk_settings.h"

namespace SDK::QAds {

using Core::SDKDebug;

AdsLoadHandler::AdsLoadHandler(std::string loaderName, std::function<void()> loader)
    : loaderName_(std::move(loaderName)),
      loader(std::move(loader)),
      retryDelay(Core::SDKSettings::Required().RetryDelay()) {
    AsyncLoad(lifetime_.Token()).Forget();
}

AdsLoadHandler::~AdsLoadHandler() {
    lifetime_.Cancel();
}

void AdsLoadHandler::OnLoaded() {
    loaded = false;
    retryCount = 0;
    Log("OnLoaded");
}

void AdsLoadHandler::OnClosed() {
    Log("OnClosed");
    // The pending flag is left as it is, so a request still in flight makes the coming Load return
    // at once.
    AsyncLoad(lifetime_.Token()).Forget();
}

void AdsLoadHandler::OnFailed() {
    loaded = false;
    ++retryCount;
    Log("OnFailed");
    // Without this cancel, two failures in a row would leave two waits running, each ending in its
    // own Load.
    if (retryCts) retryCts->Cancel();
    retryCts = engine::CancellationTokenSource::CreateLinkedTokenSource({lifetime_.Token()});
    AsyncLoad(retryDelay, retryCts->Token(), lifetime_.Token()).Forget();
}

// A member coroutine reaches `this` only while `lifetime` is not cancelled: the handler cancels it
// when it is destroyed, which ends the waits before they resume.
engine::Task<> AdsLoadHandler::AsyncLoad(engine::CancellationToken lifetime) {
    co_await engine::tasks::NextFrame(engine::PlayerLoopTiming::Update, lifetime);
    Load();
}

engine::Task<> AdsLoadHandler::AsyncLoad(double delay, engine::CancellationToken token,
                                         engine::CancellationToken lifetime) {
    std::optional<std::string> failure;
    try {
        co_await engine::Delay(delay, engine::DelayType::UnscaledDeltaTime, engine::PlayerLoopTiming::Update,
                               std::move(token));
        Load();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // The token is a copy in the coroutine's frame, so it can be read after the handler is gone; a
    // wait ended by destruction logs nothing.
    if (failure && !lifetime.IsCancellationRequested())
        SDKDebug::LogError(fmt::format("AdsLoadHandler.AsyncLoad Exception: {0}", *failure));
}

void AdsLoadHandler::Load() {
    if (loaded) return;
    // Set before the call because the loader may report its outcome at once; set afterwards, it
    // would overwrite the cleared flag.
    loaded = true;
    SDKDebug::Log("<color=green>" + loaderName_ + "</color>");
    loader();
}

void AdsLoadHandler::Log(std::string_view method) const {
    SDKDebug::Log(fmt::format("<color=orange>{0} {1} {2} RetryCount: {3} RetryDelay: {4}</color>",
                              loaderName_, method, engine::text::FormatBool(loaded), retryCount, retryDelay));
}

}  // namespace SDK::QAds
