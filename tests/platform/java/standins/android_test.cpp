// The Android stand-ins and the device services around them: the content view that only the UI thread
// may change, the advertising-id client's answers, and the app-state notifier.

#include <gtest/gtest.h>

#include <string>

#include "platform/java/android_java_runnable.h"
#include "platform/java/java_exception.h"
#include "tests/platform/java/standins/standins_fixture.h"

namespace standins_test {
namespace {

using engine::AndroidJavaClass;
using engine::AndroidJavaException;
using engine::AndroidJavaObject;
using engine::AndroidJavaRunnable;

// The helpers reduce a block of work to the class name of the Java exception it threw, so an
// expectation is one string comparison and "" means that nothing was thrown.
class AndroidStandInsTest : public StandInsTest {
  protected:
    // The Java class of what `work` threw on the UI thread, or "".
    std::string OnUiThread(const std::function<void()>& work) const {
        const auto thrown = ThrownOnUiThread(work);
        return thrown ? thrown->JavaClassName() : "";
    }

    // What `work` throws on the calling (non-UI) thread.
    static std::string Thrown(const std::function<void()>& work) {
        // Only Java exceptions become a name; any other C++ exception passes through and fails the
        // test.
        try {
            work();
        } catch (const AndroidJavaException& e) {
            return e.JavaClassName();
        }
        return "";
    }
};

TEST_F(AndroidStandInsTest, ContentViewChangesOnlyOnTheUiThread) {
    // The id is read from the Java field, and the nested class needs its binary name with $, not a
    // dot.
    const AndroidJavaObject content = activity.Call<AndroidJavaObject>(
        "findViewById", AndroidJavaClass("android.R$id").GetStatic<std::int32_t>("content"));
    ASSERT_TRUE(content);
    const AndroidJavaClass layoutParams("android.view.ViewGroup$LayoutParams");
    const AndroidJavaClass gravity("android.view.Gravity");
    const AndroidJavaObject banner("android.widget.FrameLayout", activity);
    // The banner has no children, so under WRAP_CONTENT this minimum is what gives it a height;
    // the layout check below expects the same 150.
    banner.Call("setMinimumHeight", 150);
    const AndroidJavaObject params(
        "android.widget.FrameLayout$LayoutParams", layoutParams.GetStatic<std::int32_t>("MATCH_PARENT"),
        layoutParams.GetStatic<std::int32_t>("WRAP_CONTENT"),
        gravity.GetStatic<std::int32_t>("BOTTOM") | gravity.GetStatic<std::int32_t>("CENTER_HORIZONTAL"));

    EXPECT_EQ(Thrown([&] { content.Call("addView", banner, params); }), kWrongThread);
    // The refused call must also have left the view unchanged, not just thrown.
    EXPECT_EQ(content.Call<std::int32_t>("getChildCount"), 0);

    EXPECT_EQ(OnUiThread([&] { content.Call("addView", banner, params); }), "");
    ASSERT_EQ(content.Call<std::int32_t>("getChildCount"), 1);
    // Laid out in the window: the full width, its own height; readable from any thread.
    EXPECT_EQ(banner.Call<std::int32_t>("getWidth"), content.Call<std::int32_t>("getWidth"));
    EXPECT_EQ(banner.Call<std::int32_t>("getHeight"), 150);
    // On the right thread the second add still fails, because the banner already has a parent.
    // This separates the parent rule from the thread rule.
    EXPECT_EQ(OnUiThread([&] { content.Call("addView", banner, params); }),
              "java.lang.IllegalStateException");

    const std::int32_t gone = AndroidJavaClass("android.view.View").GetStatic<std::int32_t>("GONE");
    // Both changes are refused off the UI thread, so the banner is still attached and visible for
    // the block that follows.
    EXPECT_EQ(Thrown([&] { banner.Call("setVisibility", gone); }), kWrongThread);
    EXPECT_EQ(Thrown([&] { content.Call("removeView", banner); }), kWrongThread);
    // One block makes both changes, so "" means that neither of them threw.
    EXPECT_EQ(OnUiThread([&] {
                  banner.Call("setVisibility", gone);
                  content.Call("removeView", banner);
              }),
              "");
    // The visibility set before the removal can still be read from the detached view.
    EXPECT_EQ(banner.Call<std::int32_t>("getVisibility"), gone);
    EXPECT_EQ(content.Call<std::int32_t>("getChildCount"), 0);
}

TEST_F(AndroidStandInsTest, RunOnUiThreadRunsOnTheOneUiThreadInPostingOrder) {
    std::vector<std::string> order;
    for (const char* name : {"first", "second"}) {
        // The lambda copies name, since the loop variable is gone by the next iteration, but
        // refers to order, which must outlive both runs.
        activity.Call("runOnUiThread", AndroidJavaRunnable::Make([&order, name] {
                          order.push_back(name + (":" + CurrentJavaThread()));
                      }));
    }
    // Waits for the posted work before the test thread reads order, which the UI thread fills.
    // Without it the vector could be read while it is being changed, or before both entries are
    // there.
    ASSERT_TRUE(android.CallStatic<bool>("flushUiThread"));
    EXPECT_EQ(order, (std::vector<std::string>{"first:main", "second:main"}));
}

// One row of the table: a script that arms the control, and the outcome the client must then give.
struct AdvertisingIdCase {
    const char* name;
    std::function<void(const AndroidJavaClass&)> script;
    // Two kinds of row use nullopt: a null answer without an exception, and a call that throws.
    // The thrown field tells them apart.
    std::optional<std::string> id;  // nullopt: no info object
    // Compared only when there is an info object, so it has no effect in rows whose id is nullopt.
    bool limited;
    const char* thrown;  // the Java exception class, or ""
};

TEST_F(AndroidStandInsTest, AdvertisingIdClientAnswersAsScripted) {
    const AndroidJavaClass control("com.busgame.testing.AdvertisingIdControl");
    const AndroidJavaClass client("com.google.android.gms.ads.identifier.AdvertisingIdClient");
    const std::string zero = control.GetStatic<std::string>("ZERO_ID");
    const AdvertisingIdCase cases[] = {
        {"id", [](const AndroidJavaClass& c) { c.CallStatic("setId", "abc-123"); }, "abc-123", false, ""},
        {"limited", [](const AndroidJavaClass& c) { c.CallStatic("setLimited"); }, zero, true, ""},
        {"no info", [](const AndroidJavaClass& c) { c.CallStatic("setNullInfo"); }, std::nullopt, false, ""},
        {"offline", [](const AndroidJavaClass& c) { c.CallStatic("failWithIoException", "offline"); },
         std::nullopt, false, "java.io.IOException"},
        {"no Play services", [](const AndroidJavaClass& c) { c.CallStatic("failNotAvailable"); },
         std::nullopt, false, "com.google.android.gms.common.GooglePlayServicesNotAvailableException"},
    };
    for (const AdvertisingIdCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is reset between rows, so each script must replace what the previous row set up.
        c.script(control);
        // Declared afresh for each row and left empty when the call throws, because the assignment
        // is then never reached. For "offline" that makes both sides of the check below false.
        AndroidJavaObject info;
        EXPECT_EQ(
            Thrown([&] { info = client.CallStatic<AndroidJavaObject>("getAdvertisingIdInfo", activity); }),
            c.thrown);
        ASSERT_EQ(static_cast<bool>(info), c.id.has_value());
        if (info) {
            EXPECT_EQ(info.Call<std::optional<std::string>>("getId"), c.id);
            EXPECT_EQ(info.Call<bool>("isLimitAdTrackingEnabled"), c.limited);
        }
    }
    // Play services block, so the UI thread may not ask.
    EXPECT_EQ(OnUiThread([&] { client.CallStatic<AndroidJavaObject>("getAdvertisingIdInfo", activity); }),
              "java.lang.IllegalStateException");
}

TEST_F(AndroidStandInsTest, AppStateNotifierReportsOnTheUiThreadWhileListening) {
    const AndroidJavaClass control("com.busgame.testing.AppStateControl");
    const auto callback = MakeRecorder("com.vorn.sdk.HostAppStateEventCallback");
    const AndroidJavaObject notifier("com.vorn.sdk.HostAppStateEventNotifier", activity, callback);

    // The number returned is 0 while the notifier is not listening and 1 while it is, so it shows
    // whether the event had a receiver. This event must not turn up among the recorded calls
    // either.
    EXPECT_EQ(control.CallStatic<std::int32_t>("fireBackground"), 0);
    notifier.Call("startListening");
    EXPECT_EQ(control.CallStatic<std::int32_t>("fireBackground"), 1);
    EXPECT_EQ(control.CallStatic<std::int32_t>("fireForeground"), 1);
    // The callbacks run on the UI thread, so the recorder is read only after that work has
    // settled.
    ASSERT_TRUE(Settle());
    const auto calls = callback->Calls();
    ASSERT_EQ(calls.size(), 2u);
    // The argument is true for background and false for foreground, so the two values also prove
    // the order of delivery.
    EXPECT_TRUE(std::get<bool>(calls[0].args.at(0)));
    EXPECT_FALSE(std::get<bool>(calls[1].args.at(0)));
    EXPECT_EQ(calls[0].thread, kUiThread);

    notifier.Call("stopListening");
    // The notifier object still exists here; stopListening alone must end the delivery.
    EXPECT_EQ(control.CallStatic<std::int32_t>("fireForeground"), 0);
}

}  // namespace
}  // namespace standins_test
