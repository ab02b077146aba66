#pragma once
// The SDK's enumerations (namespace SDK::Core): 32-bit, with the member values the SDK has always
// used, because values are stored, logged and mapped by number. Wherever a member is written out as
// text (log lines, key-value keys, analytics fields) the text is its member name, and a value that
// names no member is written as its decimal number: EnumName(). EnumFromName() reads a member name
// back (exact case), for data files.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace SDK::Core {

enum class AdSdk : std::int32_t { None = 0, Max = 1, Admob = 2, VANTO = 3, Other = 4 };
enum class AdFormat : std::int32_t { Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3, Native = 4 };
enum class AdLoadState : std::int32_t { None = 0, Loading = 1, Loaded = 2, Failed = 3, Closed = 4 };
enum class AdPosition : std::int32_t {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};
enum class AppState : std::int32_t { Background = 0, Foreground = 1 };
enum class LevelStatus : std::int32_t { Start = 0, Successful = 1, Failed = 2 };
enum class GAProgressionStatus : std::int32_t { Start = 0, Complete = 1, Fail = 2 };
enum class GAAdAction : std::int32_t {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};
enum class GAAdType : std::int32_t {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
    AppOpen = 7
};
enum class GAAdError : std::int32_t {
    None = 0,
    Undefined = 1,
    Unknown = 2,
    Offline = 3,
    NoFill = 4,
    InternalError = 5,
    InvalidRequest = 6,
    UnableToPrecache = 7
};
enum class AppTrackEventName : std::int32_t {
    None = 0,
    Ad_click = 100,
    Ad_show = 101,
    Ad_complete = 102,
    Ad_reward_complete = 103,
    Register = 200,
    Login = 201,
    Level_up = 202,
    Daily_reach_10min = 300,
    Daily_reach_15min = 301,
    Pg_skincare_complete = 400,
    Pg_makeup_complete = 401
};
enum class AppTrackEventRule : std::int32_t {
    None = 0,
    FirstOnce = 1,
    FirstTime = 2,
    EveryTime = 3,
    EveryDay = 4
};
enum class AdjustEnvironment : std::int32_t { Sandbox = 0, Production = 1 };
enum class AdjustLogLevel : std::int32_t {
    Verbose = 0,
    Debug = 1,
    Info = 2,
    Warn = 3,
    Error = 4,
    Assert = 5,
    Suppress = 6
};
enum class AdmobAdSize : std::int32_t {
    ADAPTIVE = 0,
    BANNER = 1,
    LARGE_BANNER = 2,
    MEDIUM_RECTANGLE = 3,
    FULL_BANNER = 4,
    LEADERBOARD = 5
};
enum class OverseasAdSize : std::int32_t { WRAP_CONTENT = 0, MATCH_PARENT = 1, FixedSize = 2, FixedRate = 3 };

// The member table of each enumeration, in declaration order.
template <class E>
struct EnumMembers;

#define SDK_ENUM_MEMBERS(E, ...)                                              \
    template <>                                                               \
    struct EnumMembers<E> {                                                   \
        static constexpr engine::text::EnumMember<E> value[] = {__VA_ARGS__}; \
    }

SDK_ENUM_MEMBERS(AdSdk, {AdSdk::None, "None"}, {AdSdk::Max, "Max"}, {AdSdk::Admob, "Admob"},
                 {AdSdk::VANTO, "VANTO"}, {AdSdk::Other, "Other"});
SDK_ENUM_MEMBERS(AdFormat, {AdFormat::Interstitial, "Interstitial"}, {AdFormat::Rewarded, "Rewarded"},
                 {AdFormat::Banner, "Banner"}, {AdFormat::AppOpen, "AppOpen"}, {AdFormat::Native, "Native"});
SDK_ENUM_MEMBERS(AdLoadState, {AdLoadState::None, "None"}, {AdLoadState::Loading, "Loading"},
                 {AdLoadState::Loaded, "Loaded"}, {AdLoadState::Failed, "Failed"},
                 {AdLoadState::Closed, "Closed"});
SDK_ENUM_MEMBERS(AdPosition, {AdPosition::Top, "Top"}, {AdPosition::Bottom, "Bottom"},
                 {AdPosition::TopLeft, "TopLeft"}, {AdPosition::TopRight, "TopRight"},
                 {AdPosition::BottomLeft, "BottomLeft"}, {AdPosition::BottomRight, "BottomRight"},
                 {AdPosition::Center, "Center"});
SDK_ENUM_MEMBERS(AppState, {AppState::Background, "Background"}, {AppState::Foreground, "Foreground"});
SDK_ENUM_MEMBERS(LevelStatus, {LevelStatus::Start, "Start"}, {LevelStatus::Successful, "Successful"},
                 {LevelStatus::Failed, "Failed"});
SDK_ENUM_MEMBERS(GAProgressionStatus, {GAProgressionStatus::Start, "Start"},
                 {GAProgressionStatus::Complete, "Complete"}, {GAProgressionStatus::Fail, "Fail"});
SDK_ENUM_MEMBERS(GAAdAction, {GAAdAction::Undefined, "Undefined"}, {GAAdAction::Clicked, "Clicked"},
                 {GAAdAction::Show, "Show"}, {GAAdAction::FailedShow, "FailedShow"},
                 {GAAdAction::RewardReceived, "RewardReceived"}, {GAAdAction::Request, "Request"},
                 {GAAdAction::Loaded, "Loaded"});
SDK_ENUM_MEMBERS(GAAdType, {GAAdType::Undefined, "Undefined"}, {GAAdType::Video, "Video"},
                 {GAAdType::RewardedVideo, "RewardedVideo"}, {GAAdType::Playable, "Playable"},
                 {GAAdType::Interstitial, "Interstitial"}, {GAAdType::OfferWall, "OfferWall"},
                 {GAAdType::Banner, "Banner"}, {GAAdType::AppOpen, "AppOpen"});
SDK_ENUM_MEMBERS(GAAdError, {GAAdError::None, "None"}, {GAAdError::Undefined, "Undefined"},
                 {GAAdError::Unknown, "Unknown"}, {GAAdError::Offline, "Offline"},
                 {GAAdError::NoFill, "NoFill"}, {GAAdError::InternalError, "InternalError"},
                 {GAAdError::InvalidRequest, "InvalidRequest"},
                 {GAAdError::UnableToPrecache, "UnableToPrecache"});
SDK_ENUM_MEMBERS(AppTrackEventName, {AppTrackEventName::None, "None"},
                 {AppTrackEventName::Ad_click, "Ad_click"}, {AppTrackEventName::Ad_show, "Ad_show"},
                 {AppTrackEventName::Ad_complete, "Ad_complete"},
                 {AppTrackEventName::Ad_reward_complete, "Ad_reward_complete"},
                 {AppTrackEventName::Register, "Register"}, {AppTrackEventName::Login, "Login"},
                 {AppTrackEventName::Level_up, "Level_up"},
                 {AppTrackEventName::Daily_reach_10min, "Daily_reach_10min"},
                 {AppTrackEventName::Daily_reach_15min, "Daily_reach_15min"},
                 {AppTrackEventName::Pg_skincare_complete, "Pg_skincare_complete"},
                 {AppTrackEventName::Pg_makeup_complete, "Pg_makeup_complete"});
SDK_ENUM_MEMBERS(AppTrackEventRule, {AppTrackEventRule::None, "None"},
                 {AppTrackEventRule::FirstOnce, "FirstOnce"}, {AppTrackEventRule::FirstTime, "FirstTime"},
                 {AppTrackEventRule::EveryTime, "EveryTime"}, {AppTrackEventRule::EveryDay, "EveryDay"});
SDK_ENUM_MEMBERS(AdjustEnvironment, {AdjustEnvironment::Sandbox, "Sandbox"},
                 {AdjustEnvironment::Production, "Production"});
SDK_ENUM_MEMBERS(AdjustLogLevel, {AdjustLogLevel::Verbose, "Verbose"}, {AdjustLogLevel::Debug, "Debug"},
                 {AdjustLogLevel::Info, "Info"}, {AdjustLogLevel::Warn, "Warn"},
                 {AdjustLogLevel::Error, "Error"}, {AdjustLogLevel::Assert, "Assert"},
                 {AdjustLogLevel::Suppress, "Suppress"});
SDK_ENUM_MEMBERS(AdmobAdSize, {AdmobAdSize::ADAPTIVE, "ADAPTIVE"}, {AdmobAdSize::BANNER, "BANNER"},
                 {AdmobAdSize::LARGE_BANNER, "LARGE_BANNER"},
                 {AdmobAdSize::MEDIUM_RECTANGLE, "MEDIUM_RECTANGLE"},
                 {AdmobAdSize::FULL_BANNER, "FULL_BANNER"}, {AdmobAdSize::LEADERBOARD, "LEADERBOARD"});
SDK_ENUM_MEMBERS(OverseasAdSize, {OverseasAdSize::WRAP_CONTENT, "WRAP_CONTENT"},
                 {OverseasAdSize::MATCH_PARENT, "MATCH_PARENT"}, {OverseasAdSize::FixedSize, "FixedSize"},
                 {OverseasAdSize::FixedRate, "FixedRate"});

#undef SDK_ENUM_MEMBERS

template <class E>
std::string EnumName(E value) {
    return engine::text::EnumName(value, std::span<const engine::text::EnumMember<E>>(EnumMembers<E>::value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& member : EnumMembers<E>::value) {
        if (member.name == name) return member.value;
    }
    return std::nullopt;
}

}  // namespace SDK::Core
