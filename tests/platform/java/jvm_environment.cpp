/*
 * Starts the JVM from a gtest environment registered during static initialisation, and turns
 * warnings in its captured output into test failures. Each JvmTest checks the output as it ends,
 * and the environment checks again after the last test.
 */
#include "tests/platform/java/jvm_environment.h"

#include <sstream>

#include "platform/java/java_runtime.h"

namespace bridge_test {
namespace {

class JvmEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        engine::JavaRuntime::Start(
            {.classPath = {engine::JavaRuntime::DefaultClassPath(), BRIDGE_FIXTURE_JAR},
             .jvmOptions = {"-Xcheck:jni"},
             .captureJvmOutput = true});
    }
    void TearDown() override { EXPECT_EQ(Warnings(engine::JavaRuntime::TakeJvmOutput()), ""); }
};

// gtest owns registered environments.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

}  // namespace

std::string Warnings(const std::string& jvmOutput) {
    std::istringstream in(jvmOutput);
    std::string warnings;
    for (std::string line; std::getline(in, line);) {
        // getline strips the newline, so it is put back to keep one warning per line in the
        // failure message.
        if (line.find("WARNING") != std::string::npos || line.find("FATAL") != std::string::npos)
            warnings += line + "\n";
    }
    return warnings;
}

void JvmTest::TearDown() {
    EXPECT_EQ(Warnings(engine::JavaRuntime::TakeJvmOutput()), "");
}

}  // namespace bridge_test
