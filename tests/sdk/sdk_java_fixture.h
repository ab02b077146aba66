#pragma once
// The SDK's Java-backed parts against the phone's stand-ins: the bridge tests' JVM and stand-in
// fixture (reset before each test, settled and checked for escaped failures after it), an engine
// booted as the game boots (engine::Player) on a virtual clock but without the load-time hooks, the
// captured log, and settings naming the "VANTO" ad SDK. Journal()
// is what the SDK called on the Java side since the test began, one call per line.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/player.h"
#include "platform/core/time.h"
#include "tests/platform/java/standins/standins_fixture.h"
#include "tests/support/log_capture.h"

namespace sdk_test {

class SdkJavaTest : public standins_test::StandInsTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    void RunFrame();
    std::vector<std::string> Journal() const;
    void ClearJournal() const { standIns.CallStatic("clearJournal"); }
    // The SDK's own lines ("SDKDebug: ..."), in order.
    std::vector<std::string> SdkLines() const;
    // The player has no activity (yet): currentActivity reads Java null until the stand-ins' reset.
    void LoseTheActivity() const;

    std::shared_ptr<engine::VirtualClock> clock_ = std::make_shared<engine::VirtualClock>();
    testing_support::LogCapture log_;
    std::optional<engine::Player> player_;
};

}  // namespace sdk_test
