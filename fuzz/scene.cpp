// Scene files: the input is a scene, loaded, woken and run for two frames.
#include "fuzz/fuzz_support.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzz::WriteInput("scenes/FuzzInput.json", data, size);
    try {
        engine::SceneLoader::Load(file, "FuzzInput");
        fuzz::RunFrames(2);
    } catch (const engine::SceneError&) {
    }
    fuzz::Reset();
    return 0;
}
