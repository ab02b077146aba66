#pragma once
// The text form of a recorded run: JSON lines. The first line names the format,
//   {"format":"busgame-input","version":1}
// and every following line is one frame, numbered from 0 without gaps:
//   {"frame":0,"dt":0.02,"keys":["LeftArrow","W"],"buttons":1,"mouse":[10.5,20],
//    "touches":[{"id":0,"x":100,"y":50},{"id":1,"x":5,"y":5,"canceled":true}],"accel":[0,-1,0],
//    "scroll":[0,1]}
// ("scroll", the wheel's turn that frame, only when the wheel turned.)
// Numbers are written so they read back to the same float, which makes a replay exact. Reading is
// strict: an unknown key name, a missing member or a value of the wrong kind is an error that names
// the line, never a silently different run.

#include <optional>
#include <string>
#include <string_view>

#include "platform/input/input_frame.h"

namespace engine {

struct InputRecord {
    int frame = 0;
    float deltaTime = 0.0f;  // the frame's unscaled delta time, for driving a virtual clock on replay
    InputFrame input;
};

std::string InputRecordHeader();
// Empty when the line is the header of a known version; else what is wrong with it.
std::string CheckInputRecordHeader(std::string_view line);

std::string EncodeInputRecord(const InputRecord& record);
// The record, or nothing with `error` set.
std::optional<InputRecord> DecodeInputRecord(std::string_view line, std::string& error);

}  // namespace engine
