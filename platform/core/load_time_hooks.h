#pragma once
// Start-up functions that run at fixed moments of a process, as the original engine's
// load-time-initialised methods: register from any .cpp with
//
//     ENGINE_LOAD_TIME_HOOK(LoadTimePhase::BeforeSceneLoad, &SDKManager::Initialize);
//
// and the app calls RunLoadTimeHooks(phase) for each phase in order (the last two around the first
// scene load). Each hook runs once per process, in registration order within its phase; one
// registered after its phase has run runs at the next call for that phase. A hook that throws is
// logged and counts as run. Register in the file of the class whose hook it is; its library is
// linked whole (busgame_library), so the hook is there whenever the library is.

#include <functional>
#include <string>

namespace engine {

enum class LoadTimePhase {
    SubsystemRegistration,
    AfterAssembliesLoaded,
    BeforeSplashScreen,
    BeforeSceneLoad,
    AfterSceneLoad
};

void RegisterLoadTimeHook(LoadTimePhase phase, std::string name, std::function<void()> hook);
void RunLoadTimeHooks(LoadTimePhase phase);

struct LoadTimeHookRegistrar {
    LoadTimeHookRegistrar(LoadTimePhase phase, std::string name, std::function<void()> hook) {
        RegisterLoadTimeHook(phase, std::move(name), std::move(hook));
    }
};

}  // namespace engine

#define ENGINE_LOAD_TIME_HOOK_CONCAT2(a, b) a##b
#define ENGINE_LOAD_TIME_HOOK_CONCAT(a, b) ENGINE_LOAD_TIME_HOOK_CONCAT2(a, b)
#define ENGINE_LOAD_TIME_HOOK(phase, function)                                 \
    static const ::engine::LoadTimeHookRegistrar ENGINE_LOAD_TIME_HOOK_CONCAT( \
        engineLoadTimeHook_, __COUNTER__)(phase, #function, function)
