#pragma once
// The SDK's enumerations (namespace SDK::Core): 32-bit, with the member values the SDK has always
// used, because values are stored, logged and mapped by number. Wherever a member is written out as
// text (log lines, key-value keys, analytics fields) the text is its member name, and a value that
// names no member is written as its decimal number: engine::EnumName() (enum_names.h), which also
// reads names back for data files.

#include <cstdint>

#include "platform/core/enum_names.h"

namespace SDK::Core {

ENGINE_ENUM(AdSdk, std::int32_t, None = 0, Max = 1, Admob = 2, VANTO = 3, Other = 4);
ENGINE_ENUM(AdFormat, std::int32_t, Interstitial = 0, Rewarded = 1, Banner = 2, AppOpen = 3, Native = 4);
ENGINE_ENUM(AdLoadState, std::int32_t, None = 0, Loading = 1, Loaded = 2, Failed = 3, Closed = 4);
ENGINE_ENUM(AdPosition, std::int32_t, Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4,
            BottomRight = 5, Center = 6);
ENGINE_ENUM(AppState, std::int32_t, Background = 0, Foreground = 1);
ENGINE_ENUM(LevelStatus, std::int32_t, Start = 0, Successful = 1, Failed = 2);
ENGINE_ENUM(GAProgressionStatus, std::int32_t, Start = 0, Complete = 1, Fail = 2);
ENGINE_ENUM(GAAdAction, std::int32_t, Undefined = 0, Clicked = 1, Show = 2, FailedShow = 3,
            RewardReceived = 4, Request = 5, Loaded = 6);
ENGINE_ENUM(GAAdType, std::int32_t, Undefined = 0, Video = 1, RewardedVideo = 2, Playable = 3,
            Interstitial = 4, OfferWall = 5, Banner = 6, AppOpen = 7);
ENGINE_ENUM(GAAdError, std::int32_t, None = 0, Undefined = 1, Unknown = 2, Offline = 3, NoFill = 4,
            InternalError = 5, InvalidRequest = 6, UnableToPrecache = 7);
ENGINE_ENUM(AppTrackEventName, std::int32_t, None = 0, Ad_click = 100, Ad_show = 101, Ad_complete = 102,
            Ad_reward_complete = 103, Register = 200, Login = 201, Level_up = 202, Daily_reach_10min = 300,
            Daily_reach_15min = 301, Pg_skincare_complete = 400, Pg_makeup_complete = 401);
ENGINE_ENUM(AppTrackEventRule, std::int32_t, None = 0, FirstOnce = 1, FirstTime = 2, EveryTime = 3,
            EveryDay = 4);
ENGINE_ENUM(AdjustEnvironment, std::int32_t, Sandbox = 0, Production = 1);
ENGINE_ENUM(AdjustLogLevel, std::int32_t, Verbose = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Assert = 5,
            Suppress = 6);
ENGINE_ENUM(AdmobAdSize, std::int32_t, ADAPTIVE = 0, BANNER = 1, LARGE_BANNER = 2, MEDIUM_RECTANGLE = 3,
            FULL_BANNER = 4, LEADERBOARD = 5);
ENGINE_ENUM(OverseasAdSize, std::int32_t, WRAP_CONTENT = 0, MATCH_PARENT = 1, FixedSize = 2, FixedRate = 3);

}  // namespace SDK::Core
