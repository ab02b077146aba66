// Input recordings: the input is a recording, loaded and replayed through Input frame by frame.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/input/input.h"
#include "platform/input/replay_input_source.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::WriteInput("FuzzInput.jsonl", data, size);
    std::string error;
    if (const auto replay = engine::ReplayInputSource::Load(file.string(), error)) {
        engine::InputSystem::SetSource(replay);
        while (const auto dt = replay->nextDeltaTime()) engine::InputSystem::BeginFrame(*dt);
        engine::InputSystem::SetSource(nullptr);
    } else if (error.empty()) {
        __builtin_trap();  // a refusal names its reason
    }
    fuzz::Reset();
    return 0;
}
