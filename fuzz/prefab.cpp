// Prefab files: the input is a prefab, instantiated from code and run for two frames.
#include "fuzz/fuzz_support.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("prefabs/FuzzInput.json", data, size);
    try {
        engine::SceneLoader::InstantiatePrefab("FuzzInput");
        fuzz::RunFrames(2);
    } catch (const engine::SceneError&) {
    }
    fuzz::Reset();
    return 0;
}
