#pragma once
// The SDK's enumerations (namespace SDK::Core): 32-bit, with the member values the SDK has always
// used, because values are stored, logged and mapped by number. Wherever a member is written out as
// text (log lines, key-value keys, analytics fields) the text is its member name, and a value that
// names no member is written as its decimal number: EnumName(). EnumFromName() reads a member name
// back (exact case), for data files.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace SDK::Core {

// The member table of each enumeration, in declaration order.
template <class E>
struct EnumMembers;

namespace detail {

constexpr std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

consteval std::size_t MemberCount(std::string_view list) {
    std::size_t count = 1;
    for (const char c : list) count += c == ',' ? 1 : 0;
    return count;
}

// The members of an enumerator list as its declaration spells it ("A = 0, B = 7"), read at compile
// time so that each enumeration is written once. A member without a value follows the one before.
template <class E, std::size_t N>
consteval std::array<engine::text::EnumMember<E>, N> ParseMembers(std::string_view list) {
    std::array<engine::text::EnumMember<E>, N> members{};
    std::int32_t next = 0;
    for (auto& member : members) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        const std::size_t equals = item.find('=');
        member.name = Trimmed(item.substr(0, equals));
        if (equals != std::string_view::npos) {
            const std::string_view digits = Trimmed(item.substr(equals + 1));
            next = 0;
            for (const char c : digits) {
                if (c < '0' || c > '9') throw "an SDK enum member's value must be a plain decimal number";
                next = next * 10 + (c - '0');
            }
        }
        member.value = static_cast<E>(next++);
    }
    return members;
}

}  // namespace detail

// Declares the enumeration and its member table from one list.
#define SDK_ENUM(E, ...)                                                              \
    enum class E : std::int32_t { __VA_ARGS__ };                                      \
    template <>                                                                       \
    struct EnumMembers<E> {                                                           \
        static constexpr auto value =                                                 \
            detail::ParseMembers<E, detail::MemberCount(#__VA_ARGS__)>(#__VA_ARGS__); \
    }

SDK_ENUM(AdSdk, None = 0, Max = 1, Admob = 2, VANTO = 3, Other = 4);
SDK_ENUM(AdFormat, Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3, Native = 4);
SDK_ENUM(AdLoadState, None = 0, Loading = 1, Loaded = 2, Failed = 3, Closed = 4);
SDK_ENUM(AdPosition, Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5,
         Center = 6);
SDK_ENUM(AppState, Background = 0, Foreground = 1);
SDK_ENUM(LevelStatus, Start = 0, Successful = 1, Failed = 2);
SDK_ENUM(GAProgressionStatus, Start = 0, Complete = 1, Fail = 2);
SDK_ENUM(GAAdAction, Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3, RewardReceived = 4, Request = 5,
         Loaded = 6);
SDK_ENUM(GAAdType, Undefined = 0, Video = 1, RewardedVideo = 2, Playable = 3, Interstitial = 4, OfferWall = 5,
         Banner = 6, AppOpen = 7);
SDK_ENUM(GAAdError, None = 0, Undefined = 1, Unknown = 2, Offline = 3, NoFill = 4, InternalError = 5,
         InvalidRequest = 6, UnableToPrecache = 7);
SDK_ENUM(AppTrackEventName, None = 0, Ad_click = 100, Ad_show = 101, Ad_complete = 102,
         Ad_reward_complete = 103, Register = 200, Login = 201, Level_up = 202, Daily_reach_10min = 300,
         Daily_reach_15min = 301, Pg_skincare_complete = 400, Pg_makeup_complete = 401);
SDK_ENUM(AppTrackEventRule, None = 0, FirstOnce = 1, FirstTime = 2, EveryTime = 3, EveryDay = 4);
SDK_ENUM(AdjustEnvironment, Sandbox = 0, Production = 1);
SDK_ENUM(AdjustLogLevel, Verbose = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Assert = 5, Suppress = 6);
SDK_ENUM(AdmobAdSize, ADAPTIVE = 0, BANNER = 1, LARGE_BANNER = 2, MEDIUM_RECTANGLE = 3, FULL_BANNER = 4,
         LEADERBOARD = 5);
SDK_ENUM(OverseasAdSize, WRAP_CONTENT = 0, MATCH_PARENT = 1, FixedSize = 2, FixedRate = 3);

#undef SDK_ENUM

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
