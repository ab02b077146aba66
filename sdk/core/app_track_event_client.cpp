/*
 * Holds the tracking-client factories, in registration order, for AppTrackEventUtils to build
 * from.
 */
#include "sdk/core/app_track_event_client.h"

#include <utility>

namespace SDK::Core {
namespace {

std::vector<AppTrackEventClientFactory>& factories() {
    // Built on first call, so a registrar in another .cpp can run before this file's own statics.
    static std::vector<AppTrackEventClientFactory> registered;
    return registered;
}

}  // namespace

AppTrackEventClientRegistrar::AppTrackEventClientRegistrar(AppTrackEventClientFactory factory) {
    factories().push_back(std::move(factory));
}

const std::vector<AppTrackEventClientFactory>& AppTrackEventClientFactories() {
    return factories();
}

}  // namespace SDK::Core
