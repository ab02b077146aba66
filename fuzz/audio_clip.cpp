// Audio clip assets: the input is a WAV file when it starts as one, else a JSON descriptor.
#include <cstring>
#include <filesystem>

#include "fuzz/fuzz_support.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool wave = size >= 4 && std::memcmp(data, "RIFF", 4) == 0;
    const auto file =
        fuzz::WriteInput(wave ? "resources/FuzzInput.wav" : "resources/FuzzInput.json", data, size);
    if (const auto clip = engine::Resources::Load<engine::AudioClip>("FuzzInput"))
        static_cast<void>(clip->samples());
    std::filesystem::remove(file);  // the other form must not shadow the next input
    fuzz::Reset();
    return 0;
}
