/*
 * Connects two scene buttons to the SDK's banner calls at start, and also registers both handlers
 * by name so that scene data can bind them directly.
 */
#include "game/ads/test_banner.h"

#include "platform/scene/reflection.h"
#include "sdk/runtime/sdk_manager.h"

namespace game {

void TestBanner::Start() {
    // Start uses both buttons without a check, so the scene has to set showBtn and hideBtn
    // beforehand.
    showBtn->onClick().AddListener(engine::Ref<TestBanner>(this), &TestBanner::ShowBanner);
    hideBtn->onClick().AddListener(engine::Ref<TestBanner>(this), &TestBanner::HideBanner);
}

void TestBanner::ShowBanner() {
    SDK::Runtime::SDKManager::ShowBannerView(true);
}

void TestBanner::HideBanner() {
    SDK::Runtime::SDKManager::ShowBannerView(false);
}

namespace {
const auto registration = engine::RegisterComponent<TestBanner>("TestBanner")
                              .Field("showBtn", &TestBanner::showBtn)
                              .Field("hideBtn", &TestBanner::hideBtn)
                              .Method("ShowBanner", &TestBanner::ShowBanner)
                              .Method("HideBanner", &TestBanner::HideBanner);
}  // namespace

}  // namespace game
