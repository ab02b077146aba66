/*
 * Fetches the current activity and the advertising id through Java calls and keeps both in one
 * process-wide cache shared between threads. Each State() call holds the lock only for its own
 * statement, so no Java call runs under it; two threads may therefore fetch the same value at
 * once, and the later write stays.
 */
#include "sdk/core/sdk_android_utils.h"

#include <exception>
#include <utility>

#include "platform/core/process_state.h"
#include "platform/java/android_java_class.h"
#include "platform/java/android_java_runnable.h"
#include "platform/java/no_destructor.h"
#include "sdk/core/sdk_debug.h"

namespace SDK::Core {
namespace {

constexpr const char* kPlayerClass = "com.busgame.engine.GamePlayer";
constexpr const char* kAdvertisingIdClient = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

// A reset engine starts from a fresh process's view of the phone.
struct Cache {
    engine::AndroidJavaObject activity;
    std::optional<std::string> gaid;
};

// Never destroyed: Java threads may ask while the process exits.
engine::SharedProcessState<Cache>::Locked State() {
    static engine::jni::NoDestructor<engine::SharedProcessState<Cache>> cache("SDKAndroidUtils");
    return cache->Lock();
}

bool IsRealId(const std::optional<std::string>& id) {
    return id.has_value() && !id->empty() && *id != SDKAndroidUtils::GAID_ZERO;
}

}  // namespace

engine::AndroidJavaObject SDKAndroidUtils::Activity() {
    if (auto cached = State()->activity) return cached;
    auto activity =
        engine::AndroidJavaClass(kPlayerClass).GetStatic<engine::AndroidJavaObject>("currentActivity");
    State()->activity = activity;
    return activity;
}

std::optional<std::string> SDKAndroidUtils::GoogleAdvertisingId() {
    std::optional<std::string> gaid = State()->gaid;
    // An empty id or GAID_ZERO is cached but asked for again on the next call, so a later change
    // on the phone is noticed.
    if (IsRealId(gaid)) return gaid;
    // Play services refuses this blocking call on the main thread by throwing; the error is logged
    // and the last id held, possibly none, is returned.
    try {
        const engine::AndroidJavaClass client(kAdvertisingIdClient);
        const auto info = client.CallStatic<engine::AndroidJavaObject>("getAdvertisingIdInfo", Activity());
        if (info) {
            gaid = info.Call<std::optional<std::string>>("getId");
            State()->gaid = gaid;
        }
        if (gaid == GAID_ZERO) {
            SDKDebug::Log("Google Advertising Id is Limit or No Permission");
        } else {
            SDKDebug::Log("Google Advertising Id: " + gaid.value_or(std::string()));
        }
    } catch (const std::exception& error) {
        SDKDebug::LogError(std::string("Google Advertising Id Exception: ") + error.what());
    }
    return gaid;
}

void SDKAndroidUtils::RunOnUiThread(std::function<void()> action) {
    // Android runs the action at once when the caller is already on the UI thread and queues it
    // otherwise, so what it captures must outlive this call.
    Activity().Call("runOnUiThread", engine::AndroidJavaRunnable::Make(std::move(action)));
}

}  // namespace SDK::Core
