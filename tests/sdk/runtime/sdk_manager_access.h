#pragma once
// Tests reach the facade's start-up, which a process runs only once, and put the facade back to
// "before start-up" between tests; Exchange puts another adapter in and hands back the one it had.

#include <memory>
#include <utility>

#include "sdk/runtime/sdk_manager.h"

namespace SDK::Runtime {

struct SDKManagerTestAccess {
    static void Initialize() { SDKManager::Initialize(); }
    static QAds::IAdsAdapter* AdsAdapter() { return SDKManager::adsAdapter().get(); }
    static std::unique_ptr<QAds::IAdsAdapter> Exchange(std::unique_ptr<QAds::IAdsAdapter> adapter) {
        return std::exchange(SDKManager::adsAdapter(), std::move(adapter));
    }
    static void Forget() {
        SDKManager::adsAdapter().reset();
        SDKManager::SetAdsAdapterFactory(nullptr);
    }
};

}  // namespace SDK::Runtime
