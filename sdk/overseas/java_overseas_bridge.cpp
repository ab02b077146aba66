/*
 * Carries out the bridge's calls on Java classes found by name and wraps the objects that come
 * back in the adapter's C++ types. A load makes a loader with a listener proxy, builds a request
 * and calls loadAd; the outcome arrives through the proxy's Invoke, which hands the adapter's
 * listener a JavaAd or an error. The adapter then sets a listener on that ad, shows it or builds
 * its view, and destroys it through the same object. Views and attributes given back to this code
 * must have been made here, since their Java object is recovered by a checked cast. The proxies
 * switch no threads: a listener runs on the thread Java called from.
 */
#include "sdk/overseas/java_overseas_bridge.h"

#include <cstdint>
#include <exception>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <variant>

#include "platform/java/android_java_class.h"
#include "platform/java/android_java_object.h"
#include "platform/java/android_java_proxy.h"
#include "sdk/core/app_state_event_notifier.h"
#include "sdk/core/sdk_android_utils.h"
#include "sdk/track/track_utils.h"

namespace SDK::QOverseas {
namespace {

using engine::AndroidJavaClass;
using engine::AndroidJavaObject;
using engine::JavaValue;
using Args = std::span<const JavaValue>;

// Java classes are looked up by these names at run time, so the compiler catches no misspelling.
// The two package prefixes end in a dot, and the name added to one may start with a subpackage, as
// in "params.InitParams$Builder"; the $ separates a nested class from its outer one.
constexpr const char* kApi = "com.pelvo.overseas.ad.api.";
constexpr const char* kLoaders = "com.pelvo.overseas.ad.entry.api.";
constexpr const char* kRequestBuilder = "com.pelvo.overseas.ad.entry.nv.api.params.ReqNativeAdParams$Builder";
constexpr const char* kPageInfo = "com.pelvo.overseas.ad.entry.nv.api.params.ReqNativeAdParams$PageInfo";

std::string Api(std::string_view name) {
    return kApi + std::string(name);
}

// A callback's argument of the kind the interface declares; Java null (or anything else) reads as
// nothing.
std::int32_t IntArg(Args args, std::size_t index) {
    // The index is tested first, so a call with too few arguments never reads past the span;
    // get_if then gives null for another type. The fallback 0 can't be told from a real 0 sent by
    // Java.
    const auto* value = index < args.size() ? std::get_if<std::int32_t>(&args[index]) : nullptr;
    return value ? *value : 0;
}
// Nullopt keeps a Java null apart from an empty string, which comes through as an empty text.
std::optional<std::string> TextArg(Args args, std::size_t index) {
    const auto* value = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
    return value ? std::optional<std::string>(*value) : std::nullopt;
}
// The fallback is an empty object, which tests false; callers check for that before they use it.
AndroidJavaObject ObjectArg(Args args, std::size_t index) {
    const auto* value = index < args.size() ? std::get_if<AndroidJavaObject>(&args[index]) : nullptr;
    return value ? *value : AndroidJavaObject();
}

// Holds the Java view and caches nothing: each size query is a new Java call, so it gives the size
// at that moment, which is 0 for a view not yet laid out.
class JavaView final : public OverseasView {
  public:
    explicit JavaView(AndroidJavaObject view) : view_(std::move(view)) {}

    int Width() const override { return view_.Call<std::int32_t>("getWidth"); }
    int Height() const override { return view_.Call<std::int32_t>("getHeight"); }
    void SetVisibility(int visibility) override { view_.Call("setVisibility", std::int32_t{visibility}); }
    void AddView(const OverseasView& child, const BannerLayout& layout) override {
        // The order is width, height, gravity. All three are plain ints, so a swap would compile
        // and only show as a misplaced banner.
        const AndroidJavaObject params("android.widget.FrameLayout$LayoutParams", std::int32_t{layout.width},
                                       std::int32_t{layout.height}, std::int32_t{layout.gravity});
        view_.Call("addView", Of(child), params);
    }
    void RemoveView(const OverseasView& child) override { view_.Call("removeView", Of(child)); }

  private:
    static const AndroidJavaObject& Of(const OverseasView& view) {
        // OverseasView is an interface that another class may implement, so the cast is checked. A
        // foreign view ends in a logic_error before addView or removeView is called.
        const auto* java = dynamic_cast<const JavaView*>(&view);
        if (java == nullptr) throw std::logic_error("JavaOverseasBridge: a view that is not a Java one");
        return java->view_;
    }

    AndroidJavaObject view_;
};

// An opaque carrier: DefaultTemplateViewAttributes fills it, the adapter passes it along without
// looking inside, and JavaAd::BuildTemplateView takes the Java object out again.
struct JavaTemplateViewAttributes final : TemplateViewAttributes {
    explicit JavaTemplateViewAttributes(AndroidJavaObject attributes) : object(std::move(attributes)) {}
    AndroidJavaObject object;
};

// Keeps the Java result object and reads it on demand, so each getter is a Java call at the time
// it is asked and can fail like any other.
class JavaErrorResult final : public ErrorResult {
  public:
    explicit JavaErrorResult(AndroidJavaObject result) : result_(std::move(result)) {}
    int getErrCode() const override { return result_.Call<std::int32_t>("getErrCode"); }
    std::optional<std::string> getErrMsg() const override {
        return result_.Call<std::optional<std::string>>("getErrMsg");
    }

  private:
    AndroidJavaObject result_;
};

// The proxies: Java calls the interface method by name, the proxy calls the adapter's listener.

class JavaAdListener final : public engine::AndroidJavaProxy {
  public:
    // The proxy shares ownership of the listener, so the listener lives at least as long as the
    // proxy does, even if the adapter lets go of it first.
    explicit JavaAdListener(std::shared_ptr<AdListener> listener)
        : AndroidJavaProxy(Api("IAdListener")), listener_(std::move(listener)) {}

    // The names must match the Java interface letter for letter. A name not listed goes to the
    // base class and its answer is returned; the listed ones are answered with an empty value.
    JavaValue Invoke(std::string_view method, Args args) override {
        if (method == "onAdExpose") {
            listener_->onAdExpose();
        } else if (method == "onAdClick") {
            listener_->onAdClick();
        } else if (method == "onAdDismissed") {
            listener_->onAdDismissed();
        } else if (method == "onAdClose") {
            listener_->onAdClose();
        } else if (method == "onAdError") {
            // Argument 0 is the code and argument 1 the message; either may be absent, which the
            // listener sees as 0 or nullopt.
            listener_->onAdError(IntArg(args, 0), TextArg(args, 1));
        } else {
            return AndroidJavaProxy::Invoke(method, args);
        }
        return {};
    }

  private:
    std::shared_ptr<AdListener> listener_;
};

class JavaRewardCallback final : public engine::AndroidJavaProxy {
  public:
    explicit JavaRewardCallback(std::shared_ptr<RewardCallback> callback)
        : AndroidJavaProxy(Api("IRewardCallback")), callback_(std::move(callback)) {}

    JavaValue Invoke(std::string_view method, Args args) override {
        if (method == "onReward") {
            callback_->onReward();
        } else if (method == "onFailed") {
            // Here the message is the first argument, as this callback carries no code before it.
            callback_->onFailed(TextArg(args, 0));
        } else {
            return AndroidJavaProxy::Invoke(method, args);
        }
        return {};
    }

  private:
    std::shared_ptr<RewardCallback> callback_;
};

class JavaAd final : public OverseasAd {
  public:
    // Fixed when the ad is loaded, by the loader that asked for it. Only SetAdListener looks at
    // it, where it sets Template apart from the other two.
    enum class Kind { FullScreen, Rewarded, Template };

    JavaAd(AndroidJavaObject ad, Kind kind) : ad_(std::move(ad)), kind_(kind) {}

    void SetAdListener(const std::shared_ptr<AdListener>& listener) override {
        // Template ads name this method differently from the other formats, so a wrong kind would
        // call a method under the wrong name. Each call wraps the listener in a new proxy.
        ad_.Call(kind_ == Kind::Template ? "setAdListener" : "registerAdListener",
                 std::make_shared<JavaAdListener>(listener));
    }
    void Show() override { ad_.Call("show", Core::SDKAndroidUtils::Activity()); }
    void Show(const std::shared_ptr<RewardCallback>& callback) override {
        // Calls the two-argument form of show: the reward outcome goes to this callback, while
        // expose, click and close events still go to the listener set with SetAdListener.
        ad_.Call("show", Core::SDKAndroidUtils::Activity(), std::make_shared<JavaRewardCallback>(callback));
    }
    std::shared_ptr<OverseasView> BuildTemplateView(const TemplateViewAttributes& attributes) override {
        // Only attributes from DefaultTemplateViewAttributes pass this cast; others throw before
        // Java is asked to build anything.
        const auto* java = dynamic_cast<const JavaTemplateViewAttributes*>(&attributes);
        if (java == nullptr) throw std::logic_error("JavaOverseasBridge: attributes that are not Java ones");
        return std::make_shared<JavaView>(ad_.Call<AndroidJavaObject>(
            "buildTemplateView", Core::SDKAndroidUtils::Activity(), java->object));
    }
    void Destroy() override { ad_.Call("destroy"); }

  private:
    AndroidJavaObject ad_;
    Kind kind_;
};

// A format's load listener. A loaded call without an ad counts as an error without a result.
class JavaAdLoadListener final : public engine::AndroidJavaProxy {
  public:
    // The interface name and the kind must belong to the same format: the name decides which calls
    // arrive here, the kind how the loaded ad is treated afterwards.
    JavaAdLoadListener(std::string_view interfaceName, JavaAd::Kind kind,
                       std::shared_ptr<AdLoadListener> listener)
        : AndroidJavaProxy(interfaceName), kind_(kind), listener_(std::move(listener)) {}

    JavaValue Invoke(std::string_view method, Args args) override {
        // The name of the loaded call differs by format, so the listener supplies it, while
        // onError is shared by all formats. A name that fits neither goes to the base class.
        if (method == listener_->loadedMethod()) {
            if (AndroidJavaObject ad = ObjectArg(args, 0)) {
                // The ad takes this listener's kind along, and onLoaded never gets a null pointer.
                listener_->onLoaded(std::make_shared<JavaAd>(std::move(ad), kind_));
            } else {
                listener_->onError(nullptr);
            }
        } else if (method == "onError") {
            AndroidJavaObject result = ObjectArg(args, 0);
            // The listener can get a null error in two ways: from here, when Java sent no result
            // object, and from a loaded call without an ad. It has to test the pointer before it
            // reads a code or message.
            listener_->onError(result ? std::make_shared<JavaErrorResult>(std::move(result)) : nullptr);
        } else {
            return AndroidJavaProxy::Invoke(method, args);
        }
        return {};
    }

  private:
    JavaAd::Kind kind_;
    std::shared_ptr<AdLoadListener> listener_;
};

class JavaInitCallback final : public engine::AndroidJavaProxy {
  public:
    explicit JavaInitCallback(std::shared_ptr<InitCallback> callback)
        : AndroidJavaProxy(Api("IInitCallback")), callback_(std::move(callback)) {}

    JavaValue Invoke(std::string_view method, Args args) override {
        // Each stage of the start-up has its own call, and they are passed on as they come:
        // nothing here counts them, orders them or waits for one before another.
        if (method == "onStrategyInitComplete") {
            callback_->onStrategyInitComplete();
        } else if (method == "onMixAdInitComplete") {
            callback_->onMixAdInitComplete();
        } else if (method == "onChannelInitComplete") {
            // The info object is turned into text here, so the adapter's callback never handles a
            // Java object.
            callback_->onChannelInitComplete(IntArg(args, 0), Text(ObjectArg(args, 1)));
        } else if (method == "onInitComplete") {
            callback_->onInitComplete();
        } else {
            return AndroidJavaProxy::Invoke(method, args);
        }
        return {};
    }

  private:
    // The info object's toString(); nothing for Java null or a toString that fails.
    static std::optional<std::string> Text(const AndroidJavaObject& info) {
        if (!info) return std::nullopt;
        // toString runs code of a class this bridge knows nothing about. Catching its failure
        // costs only the text; without the catch, onChannelInitComplete would not be called at
        // all.
        try {
            return info.Call<std::optional<std::string>>("toString");
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    std::shared_ptr<InitCallback> callback_;
};

// One load: the loader, the request (built by `request` from a fresh builder) and loadAd.
template <class BuildRequest>
void Load(std::string_view loaderClass, const std::string& adUnitId,
          const std::shared_ptr<engine::AndroidJavaProxy>& listener, BuildRequest&& request) {
    // The activity is fetched anew for each load and not kept. An exception from any step here
    // leaves loadAd uncalled and goes to the caller, not to the listener.
    const AndroidJavaObject loader(kLoaders + std::string(loaderClass), Core::SDKAndroidUtils::Activity(),
                                   adUnitId, listener);
    // Runs before Load returns, which the lambda in LoadAppOpenAd depends on: it captures its
    // arguments by reference and must not be stored for later.
    const AndroidJavaObject built = request();
    loader.Call("loadAd", built);
}

// A request with nothing set, so the builder's own defaults apply. It is used for every format
// except the app-open ad.
AndroidJavaObject PlainRequest() {
    return AndroidJavaObject(kRequestBuilder).Call<AndroidJavaObject>("build");
}

}  // namespace

void JavaOverseasBridge::Init(const std::string& appId, bool openDebugLog,
                              const std::shared_ptr<InitCallback>& callback) {
    // Brand and region are optional because Java may give null for them; a null is passed on to
    // the builder as it is. Both are read before the manager is fetched, so a failure here throws
    // with nothing started.
    const auto brand = AndroidJavaClass("android.os.Build").GetStatic<std::optional<std::string>>("BRAND");
    const auto region = AndroidJavaClass("com.tellix.farq.track.TrackApiHelper")
                            .GetStatic<AndroidJavaObject>("INSTANCE")
                            .Call<std::optional<std::string>>("getRegion");
    const auto manager =
        AndroidJavaClass(Api("AdLoaderManager")).CallStatic<AndroidJavaObject>("getInstance");
    const AndroidJavaObject activity = Core::SDKAndroidUtils::Activity();
    // Comes before init, so that logging is already on while the start-up runs.
    if (openDebugLog) manager.Call("openDebugLog", activity);
    const AndroidJavaObject builder(Api("params.InitParams$Builder"), activity);
    // The object each setter returns is dropped, so these calls count on the setter changing the
    // builder itself. LoadAppOpenAd chains the returned objects instead.
    builder.Call<AndroidJavaObject>("setAppId", appId);
    builder.Call<AndroidJavaObject>("setSystemId", "");
    builder.Call<AndroidJavaObject>("setChannel", "");
    builder.Call<AndroidJavaObject>("setBrand", brand);
    builder.Call<AndroidJavaObject>("setRegion", region);
    const auto params = builder.Call<AndroidJavaObject>("build");
    // No result is returned from here: the progress and the end of the start-up are reported
    // through the callback proxy.
    manager.Call("init", params, std::make_shared<JavaInitCallback>(callback));
}

void JavaOverseasBridge::LoadAppOpenAd(const std::string& adUnitId, const std::string& mediaReqId,
                                       const std::shared_ptr<AdLoadListener>& listener) {
    // The app-open ad shares the FullScreen kind with the interstitial, as both take their
    // listener and are shown the same way. Its request is the only one that sets more than the
    // defaults.
    Load("AppOpenAdLoader", adUnitId,
         std::make_shared<JavaAdLoadListener>(Api("IAppOpenAdListener"), JavaAd::Kind::FullScreen, listener),
         [&] {
             const AndroidJavaObject pageInfo(kPageInfo, "pageId", "modelId", "posId");
             // Each call is made on the object the one before returned, and build has to be last
             // because it gives the finished request instead of a builder.
             return AndroidJavaObject(kRequestBuilder)
                 .Call<AndroidJavaObject>("setMediaReqId", mediaReqId)
                 .Call<AndroidJavaObject>("setPageInfo", pageInfo)
                 .Call<AndroidJavaObject>("setTimeout", std::int32_t{RequestTimeout})
                 .Call<AndroidJavaObject>("build");
         });
}

void JavaOverseasBridge::LoadInterstitialAd(const std::string& adUnitId,
                                            const std::shared_ptr<AdLoadListener>& listener) {
    // Differs from the app-open load in loader, interface and request; the loaded ad is handled
    // alike.
    Load("InterstitialAdLoader", adUnitId,
         std::make_shared<JavaAdLoadListener>(Api("IInterstitialAdListener"), JavaAd::Kind::FullScreen,
                                              listener),
         PlainRequest);
}

void JavaOverseasBridge::LoadRewardedAd(const std::string& adUnitId,
                                        const std::shared_ptr<AdLoadListener>& listener) {
    // The ad is meant for the Show that takes a RewardCallback; this load listener reports only
    // that it loaded or failed, not the reward.
    Load("RewardedAdLoader", adUnitId,
         std::make_shared<JavaAdLoadListener>(Api("IRewardedAdListener"), JavaAd::Kind::Rewarded, listener),
         PlainRequest);
}

void JavaOverseasBridge::LoadTemplateAd(const std::string& adUnitId,
                                        const std::shared_ptr<AdLoadListener>& listener) {
    // This interface sits in a subpackage, hence the dotted name. Kind::Template makes the loaded
    // ad use setAdListener; its view comes from BuildTemplateView.
    Load("TemplateAdLoader", adUnitId,
         std::make_shared<JavaAdLoadListener>(Api("template.ITemplateAdListener"), JavaAd::Kind::Template,
                                              listener),
         PlainRequest);
}

// Returns the view together with the three visibility values, so the caller can use SetVisibility
// without knowing Android's numbers.
ContentView JavaOverseasBridge::FindContentView() {
    const AndroidJavaClass view("android.view.View");
    ContentView content;
    content.VISIBLE = view.GetStatic<std::int32_t>("VISIBLE");
    content.INVISIBLE = view.GetStatic<std::int32_t>("INVISIBLE");
    content.GONE = view.GetStatic<std::int32_t>("GONE");
    // android.R.id.content is the platform's id for the frame that holds an activity's own layout,
    // so a banner added there lies over it.
    const std::int32_t id = AndroidJavaClass("android.R$id").GetStatic<std::int32_t>("content");
    AndroidJavaObject found = Core::SDKAndroidUtils::Activity().Call<AndroidJavaObject>("findViewById", id);
    // findViewById gives null when it finds nothing. That is raised as a Java exception, so
    // callers that handle failed Java calls handle this too, and a returned ContentView always has
    // a view.
    if (!found)
        throw engine::AndroidJavaException("java.lang.NullPointerException",
                                           "the activity has no content view");
    content.view = std::make_shared<JavaView>(std::move(found));
    return content;
}

// Every field has to be filled: one left at its default 0 would drop its flag from the gravity, or
// turn wrap-content or match-parent into a size of 0.
BannerConstants JavaOverseasBridge::ReadBannerConstants() {
    const AndroidJavaClass gravity("android.view.Gravity");
    const AndroidJavaClass params("android.view.ViewGroup$LayoutParams");
    BannerConstants constants;
    constants.TOP = gravity.GetStatic<std::int32_t>("TOP");
    constants.BOTTOM = gravity.GetStatic<std::int32_t>("BOTTOM");
    constants.LEFT = gravity.GetStatic<std::int32_t>("LEFT");
    constants.RIGHT = gravity.GetStatic<std::int32_t>("RIGHT");
    constants.CENTER_VERTICAL = gravity.GetStatic<std::int32_t>("CENTER_VERTICAL");
    constants.CENTER_HORIZONTAL = gravity.GetStatic<std::int32_t>("CENTER_HORIZONTAL");
    constants.WRAP_CONTENT = params.GetStatic<std::int32_t>("WRAP_CONTENT");
    constants.MATCH_PARENT = params.GetStatic<std::int32_t>("MATCH_PARENT");
    return constants;
}

// Built with nothing set, so the look of the template is the builder's default.
std::shared_ptr<TemplateViewAttributes> JavaOverseasBridge::DefaultTemplateViewAttributes() {
    return std::make_shared<JavaTemplateViewAttributes>(
        AndroidJavaObject(Api("template.TemplateAdViewAttributes$Builder")).Call<AndroidJavaObject>("build"));
}

// The action runs on the Java UI thread, not the engine's main thread, so an effect on engine
// objects has to be posted back through SDKThreadDispatcher.
void JavaOverseasBridge::RunOnUiThread(std::function<void()> action) {
    Core::SDKAndroidUtils::RunOnUiThread(std::move(action));
}

// The first two arguments are the same for every call; only the format and the placement tell one
// expose from another.
void JavaOverseasBridge::TrackAdExposeRevenue(Core::AdFormat format,
                                              const std::optional<std::string>& adPlacement) {
    QTrack::TrackUtils::TrackAdExposeRevenue(0, "", format, adPlacement);
}

// The handler is handed over for good: no id comes back to remove it with, so whatever it captures
// must last as long as it can still be called.
void JavaOverseasBridge::SubscribeToAppState(Core::IAppStateEventClient::Handler handler) {
    Core::AppStateEventNotifier::AddAppStateChanged(std::move(handler));
}

}  // namespace SDK::QOverseas
