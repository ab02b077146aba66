#include "platform/core/frame_hooks.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

constexpr int kPhaseCount = 6;  // FramePhase's members

struct Hook {
    std::uint64_t id;
    std::string name;
    std::function<void()> call;
    bool removed = false;
};

struct Phase {
    std::vector<std::unique_ptr<Hook>> hooks;  // stable addresses: a running hook may add hooks
    int running = 0;                           // nesting depth of Run for this phase
};

struct Registry {
    std::array<Phase, kPhaseCount> phases;
    std::uint64_t nextId = 1;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

FrameHookId FrameHooks::Add(FramePhase phase, std::string name, std::function<void()> hook) {
    auto& state = State();
    const FrameHookId id{state.nextId++};
    state.phases[static_cast<int>(phase)].hooks.push_back(
        std::make_unique<Hook>(Hook{id.value, std::move(name), std::move(hook)}));
    return id;
}

void FrameHooks::Remove(FrameHookId id) {
    for (Phase& phase : State().phases) {
        for (auto& hook : phase.hooks) {
            if (hook->id == id.value) hook->removed = true;
        }
        if (phase.running == 0) std::erase_if(phase.hooks, [](const auto& hook) { return hook->removed; });
    }
}

void FrameHooks::Run(FramePhase which) {
    Phase& phase = State().phases[static_cast<int>(which)];
    // By index up to the count at the start: hooks added meanwhile wait for the next run, and
    // removed ones are only marked until the run is over.
    const std::size_t count = phase.hooks.size();
    ++phase.running;
    for (std::size_t i = 0; i < count; ++i) {
        const Hook& hook = *phase.hooks[i];
        if (hook.removed) continue;
        try {
            hook.call();
        } catch (const std::exception& e) {
            Debug::LogException(e, hook.name);
        } catch (...) {
            Debug::LogError(hook.name + ": unknown exception");
        }
    }
    if (--phase.running == 0) std::erase_if(phase.hooks, [](const auto& hook) { return hook->removed; });
}

std::size_t FrameHooks::Count(FramePhase phase) {
    const auto& hooks = State().phases[static_cast<int>(phase)].hooks;
    return static_cast<std::size_t>(
        std::count_if(hooks.begin(), hooks.end(), [](const auto& h) { return !h->removed; }));
}

}  // namespace engine
