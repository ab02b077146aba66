#pragma once
// What every fuzz target shares. The first call boots a headless engine (virtual clock, in-memory
// key-value store, no log output) on a scratch asset root whose scenes/, prefabs/ and resources/
// link every shipped file, so an input can name the shipped prefabs and assets. WriteInput makes
// the input the file a reader reads there; Reset after each input gives the next a clean engine.
//
// A target calls its reader and catches only the error the reader promises; anything else that
// escapes (a library's exception) ends the run as a finding, as do the sanitizers' reports.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace fuzz {

// `relative` under the scratch root ("resources/FuzzInput.json"); returns the file's path.
std::filesystem::path WriteInput(std::string_view relative, const std::uint8_t* data, std::size_t size);
// Frames on the virtual clock, 60 per second.
void RunFrames(int count);
// Unloads every scene and asset and starts the clock again.
void Reset();

}  // namespace fuzz
