// Physic material assets: the input is one, loaded through Resources.
#include "platform/physics/physic_material.h"
#include "fuzz/fuzz_support.h"
#include "platform/scene/resources.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WriteInput("resources/FuzzInput.json", data, size);
    engine::Resources::Load<engine::PhysicMaterial>("FuzzInput");
    fuzz::Reset();
    return 0;
}
