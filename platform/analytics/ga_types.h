#pragma once
// The game-analytics client's own value sets, numbered as the client numbers them. The SDK keeps
// enumerations of the same names with other numbers and maps onto these before it calls the client.

namespace engine::analytics {

enum class GAProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };

enum class GAAdAction {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6
};

enum class GAAdType {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
    AppOpen = 7,
};

// The reason an ad could not be had.
enum class GAAdError {
    Undefined = 0,
    Unknown = 1,
    Offline = 2,
    NoFill = 3,
    InternalError = 4,
    InvalidRequest = 5,
    UnableToPrecache = 6,
};

}  // namespace engine::analytics
