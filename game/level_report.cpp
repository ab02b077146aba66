/*
 * Maps the three stages of a level to their pairs of SDK statuses and sends each pair through one
 * helper, which fixes the order of the two calls in a single place.
 */
#include "game/level_report.h"

#include "sdk/runtime/sdk_manager.h"

namespace game::LevelReport {
namespace {

// Keeps no record of what was sent, so a second call reports a second time; callers such as
// Levels::StartLevel guard against repeats.
void Report(int level, SDK::Core::GAProgressionStatus progression, SDK::Core::LevelStatus status) {
    SDK::Runtime::SDKManager::NewProgressionEvent(level, progression);
    SDK::Runtime::SDKManager::TrackGameLevel(level, status);
}

}  // namespace

void Started(int level) {
    Report(level, SDK::Core::GAProgressionStatus::Start, SDK::Core::LevelStatus::Start);
}
void Completed(int level) {
    Report(level, SDK::Core::GAProgressionStatus::Complete, SDK::Core::LevelStatus::Successful);
}
void Failed(int level) {
    Report(level, SDK::Core::GAProgressionStatus::Fail, SDK::Core::LevelStatus::Failed);
}

}  // namespace game::LevelReport
