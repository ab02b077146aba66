#pragma once
// TrackUtils: level starts and ends and ad impressions, reported to the phone maker's tracking SDK
// (static methods of com.tellix.track.TrackUtils) through the Java bridge. Each report sends the
// app's identifier and the advertising id first, and is logged as
// "TrackUtils Method: <name>\tArgs: <arguments joined with ", ">" before the call.
//
// A report never fails its caller (a level button, an ad callback): a failure on the Java side is
// caught and logged as an error, and the caller goes on. Nothing is read back.
//
// Main thread only: a report reads the settings (the ad-SDK name), which live in the engine's
// objects. The ad SDK's impression callbacks, which arrive on its own threads, post to the main
// thread before they report.

#include <optional>
#include <string>
#include <string_view>

#include "sdk/core/sdk_enums.h"

namespace SDK::QTrack {

class TrackUtils {
  public:
    static constexpr std::string_view TrackClass = "com.tellix.track.TrackUtils";

    // The level method of `levelStatus` with (identifier, advertising id, levelNumber); a status
    // without a method sends nothing and logs nothing (the advertising id is read all the same).
    static void TrackGameLevel(std::string_view levelNumber, Core::LevelStatus levelStatus);
    // "trackAdExposeRevenue" with (identifier, advertising id, revenue, currency or "USD", format
    // name, placement or "", the settings' ad-SDK name).
    static void TrackAdExposeRevenue(int revenue, std::string_view currency, Core::AdFormat adFormat,
                                     const std::optional<std::string>& adPlacement);

    // The Java method of a level status ("" for none) and the name sent for an ad format.
    static std::string_view LevelMethod(Core::LevelStatus levelStatus);
    static std::string_view FormatName(Core::AdFormat adFormat);

  private:
    template <class... A>
    static void TrackUtilsCallStatic(std::string_view method, const A&... args);
};

}  // namespace SDK::QTrack
