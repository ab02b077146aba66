// The overseas network is this build's ad network: a program that links sdk_overseas has the SDK
// start-up make an OverseasAdsAdapter over the Java bridge, before the first scene.

#include <memory>

#include "sdk/overseas/java_overseas_bridge.h"
#include "sdk/overseas/overseas_ads_adapter.h"
#include "sdk/runtime/sdk_manager.h"

namespace SDK::QOverseas {
namespace {

const bool factoryRegistered = [] {
    Runtime::SDKManager::SetAdsAdapterFactory(
        [] { return std::make_unique<OverseasAdsAdapter>(std::make_shared<JavaOverseasBridge>()); });
    return true;
}();

}  // namespace
}  // namespace SDK::QOverseas
