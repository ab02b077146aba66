#pragma once
// The one JVM of the bridge tests (a process can create only one), started before the first test
// with our jar, the fixture jar and -Xcheck:jni, its output captured. A JvmTest fails when its run
// made the JVM print a warning, which is how -Xcheck:jni reports JNI misuse.

#include <gtest/gtest.h>

#include <string>

namespace bridge_test {

inline constexpr const char* kFixture = "com.busgame.bridgetest.Fixture";
inline constexpr const char* kCallers = "com.busgame.bridgetest.Callers";
inline constexpr const char* kCallback = "com.busgame.bridgetest.Callback";

// The lines of `jvmOutput` that are warnings.
std::string Warnings(const std::string& jvmOutput);

class JvmTest : public ::testing::Test {
  protected:
    void TearDown() override;
};

}  // namespace bridge_test
