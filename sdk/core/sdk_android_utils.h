#pragma once
// SDKAndroidUtils: the Android side of the app, through the engine's Java bridge. Activity is the
// player's current activity, fetched once and kept (a failed fetch reaches the caller, and a null
// activity is not kept: both are tried again next time). GoogleAdvertisingId reads the device's advertising
// id from Play services' client and keeps a real id for the process, but asks again on every access while the
// id is unknown, empty or all zeros; a failed read is logged as an error and answers the last id (none at
// first). RunOnUiThread posts an action to the Android UI thread and returns at once; the action must not
// touch engine objects (post back with SDKThreadDispatcher::RunOnMainThread).
//
// An engine reset forgets both, as a new process would.
//
// Any thread: the caches are locked only around reads and writes, never across a Java call, so two
// threads that miss at once both fetch, and the later answer stays.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/java/android_java_object.h"

namespace SDK::Core {

class SDKAndroidUtils {
  public:
    static constexpr std::string_view GAID_ZERO = "00000000-0000-0000-0000-000000000000";

    static engine::AndroidJavaObject Activity();
    static std::optional<std::string> GoogleAdvertisingId();
    static void RunOnUiThread(std::function<void()> action);
};

}  // namespace SDK::Core
