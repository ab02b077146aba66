// The JNI warning check is only worth something if it sees a real warning: this misuses JNI on
// purpose (a call whose exception is never checked) and expects -Xcheck:jni to say so.
#include <gtest/gtest.h>

#include "platform/java/android_java_class.h"
#include "platform/java/java_runtime.h"
#include "tests/platform/java/jvm_environment.h"

namespace bridge_test {
namespace {

TEST(JniCheck, AMissedExceptionCheckIsReported) {
    const engine::AndroidJavaClass fixture(kFixture);
    JNIEnv* env = engine::JavaRuntime::Env();
    jmethodID nothing = env->GetStaticMethodID(fixture.GetRawClass(), "nothing", "()V");
    ASSERT_NE(nothing, nullptr);
    env->CallStaticVoidMethod(fixture.GetRawClass(), nothing);
    env->GetVersion();  // a JNI call before ExceptionCheck: the misuse
    env->ExceptionCheck();

    const std::string warnings = Warnings(engine::JavaRuntime::TakeJvmOutput());
    EXPECT_NE(warnings.find("without checking exceptions"), std::string::npos) << warnings;
}

}  // namespace
}  // namespace bridge_test
