#pragma once
// StateDigest: one number for where a run stands: the frame count, game time, the active scene
// and, for every object of every loaded scene (the persistent one last) in hierarchy order, its
// name, whether it is active and its local position, rotation and scale, bit for bit. Two runs
// with the same digest ended in the same place; a replay that reaches the recording's digest
// repeated it exactly. FNV-1a, 64 bits. Main thread only.

#include <cstdint>
#include <string>

namespace engine {

std::uint64_t StateDigest();
// The digest as 16 hexadecimal digits.
std::string StateDigestText();

}  // namespace engine
