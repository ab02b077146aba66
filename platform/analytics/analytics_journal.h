#pragma once
// What the game-analytics stand-in was given, one entry per call, in call order. The stand-in sends
// nothing anywhere; tests and the headless run read this journal instead.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/analytics/ga_types.h"

namespace engine::analytics {

// The secret key is never kept, only whether one was given.
struct InitializeCall {
    std::string gameKey;
    bool secretKeyGiven = false;
    bool operator==(const InitializeCall&) const = default;
};

struct ProgressionCall {
    GAProgressionStatus status = GAProgressionStatus::Undefined;
    std::vector<std::string> progressions;  // one to three names, outermost first
    std::optional<int> score;
    bool operator==(const ProgressionCall&) const = default;
};

struct DesignCall {
    std::string eventId;
    std::optional<float> value;
    bool operator==(const DesignCall&) const = default;
};

struct AdCall {
    GAAdAction action = GAAdAction::Undefined;
    GAAdType adType = GAAdType::Undefined;
    std::string adSdkName;
    std::string adPlacement;
    std::optional<GAAdError> noAdReason;
    std::optional<std::int64_t> duration;
    bool operator==(const AdCall&) const = default;
};

using AnalyticsCall = std::variant<InitializeCall, ProgressionCall, DesignCall, AdCall>;
using AnalyticsJournal = std::vector<AnalyticsCall>;

}  // namespace engine::analytics
