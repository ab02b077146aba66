/*
 * Checks that load-time hooks run once, in their own phase, and that a throwing hook ends up in
 * the log. The hooks registered by macro count into a variable shared by the whole process.
 */
#include "platform/core/load_time_hooks.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

using namespace engine;

namespace {

int subsystemRuns = 0;
void RegisterSubsystems() {
    ++subsystemRuns;
}
void FailAtStart() {
    throw std::runtime_error("no settings");
}

ENGINE_LOAD_TIME_HOOK(LoadTimePhase::SubsystemRegistration, &RegisterSubsystems);
ENGINE_LOAD_TIME_HOOK(LoadTimePhase::AfterAssembliesLoaded, &FailAtStart);

TEST(LoadTimeHooks, EachHookRunsOncePerProcessInItsPhase) {
    RunLoadTimeHooks(LoadTimePhase::BeforeSceneLoad);
    EXPECT_EQ(subsystemRuns, 0);
    RunLoadTimeHooks(LoadTimePhase::SubsystemRegistration);
    // The repeated run of the phase must not call the hook again.
    RunLoadTimeHooks(LoadTimePhase::SubsystemRegistration);
    EXPECT_EQ(subsystemRuns, 1);

    int late = 0;
    // A hook registered after its phase has run still gets its one call.
    RegisterLoadTimeHook(LoadTimePhase::SubsystemRegistration, "late", [&] { ++late; });
    RunLoadTimeHooks(LoadTimePhase::SubsystemRegistration);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(subsystemRuns, 1);
}

TEST(LoadTimeHooks, AFailingHookIsLoggedWithItsName) {
    testing_support::LogCapture log;
    RunLoadTimeHooks(LoadTimePhase::AfterAssembliesLoaded);
    // The logged name is the macro argument as written, including the ampersand.
    EXPECT_TRUE(log.Contains(LogType::Exception, "&FailAtStart: no settings"));
}

}  // namespace
