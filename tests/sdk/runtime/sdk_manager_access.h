#pragma once
// Tests reach the facade's start-up, which a process runs only once, and put the facade back to
// "before start-up" between tests.

#include "sdk/runtime/sdk_manager.h"

namespace SDK::Runtime {

struct SDKManagerTestAccess {
    static void Initialize() { SDKManager::Initialize(); }
    static QAds::IAdsAdapter* AdsAdapter() { return SDKManager::adsAdapter().get(); }
    static void Forget() {
        SDKManager::adsAdapter().reset();
        SDKManager::SetAdsAdapterFactory(nullptr);
    }
};

}  // namespace SDK::Runtime
