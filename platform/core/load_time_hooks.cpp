/*
 * Keeps a list of named callbacks for each phase; a run marks entries as it goes, so repeating a
 * phase calls just the newcomers.
 */
#include "platform/core/load_time_hooks.h"

#include <array>
#include <exception>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

struct Hook {
    std::string name;
    std::function<void()> call;
    bool ran = false;
};

std::array<std::vector<Hook>, 5>& Phases() {
    // Built on first use, since registrars in other files run during static initialisation in no
    // fixed order.
    static std::array<std::vector<Hook>, 5> phases;
    return phases;
}

}  // namespace

void RegisterLoadTimeHook(LoadTimePhase phase, std::string name, std::function<void()> hook) {
    Phases()[static_cast<int>(phase)].push_back({std::move(name), std::move(hook)});
}

void RunLoadTimeHooks(LoadTimePhase phase) {
    auto& hooks = Phases()[static_cast<int>(phase)];
    // By index: a hook may register further hooks, which run in this pass too.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].ran) continue;
        // Set before the call so that a hook which re-enters this phase is not run again.
        hooks[i].ran = true;
        // A copy, as a registration made by the hook may reallocate the vector under it.
        const std::function<void()> call = hooks[i].call;
        try {
            call();
        } catch (const std::exception& e) {
            Debug::LogException(e, hooks[i].name);
        } catch (...) {
            Debug::LogError(hooks[i].name + ": unknown exception");
        }
    }
}

}  // namespace engine
