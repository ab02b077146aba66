#pragma once
// The SDK reports of a level's progress, sent through the facade (SDKManager) always in this order:
// the progression event, then the level tracking, both with the level number.
//   Started    GAProgressionStatus Start,    LevelStatus Start
//   Completed  GAProgressionStatus Complete, LevelStatus Successful
//   Failed     GAProgressionStatus Fail,     LevelStatus Failed
// Main thread only, as the facade.

namespace game::LevelReport {

void Started(int level);
void Completed(int level);
void Failed(int level);

}  // namespace game::LevelReport
