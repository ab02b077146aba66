#pragma once
// VirtualDisplay: an X server of the test's own (Xvfb) with Mesa's software renderer, so window
// tests draw the same pictures on any machine, with or without a screen. Started once per test
// binary at the first Require() and stopped when the binary ends; DISPLAY points at it and
// LIBGL_ALWAYS_SOFTWARE is set, whatever the environment had. Where Xvfb cannot be started the
// tests that need it are skipped with the reason (tools/install-deps.sh installs it).

#include <string>

namespace testing_support {

class VirtualDisplay {
  public:
    // The display's name (":93"), or empty with `reason` set when there is none.
    static const std::string& Name();
    static const std::string& Reason();
};

}  // namespace testing_support

// Skips the current test unless the virtual display runs.
#define REQUIRE_VIRTUAL_DISPLAY()                                                                  \
    do {                                                                                           \
        if (::testing_support::VirtualDisplay::Name().empty())                                     \
            GTEST_SKIP() << "no virtual display: " << ::testing_support::VirtualDisplay::Reason(); \
    } while (false)
