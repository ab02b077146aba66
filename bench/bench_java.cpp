// A static Java call returning a string, through the bridge against raw JNI with cached ids, in one
// run: the bridge's price is its call-site look-up, argument marshalling and result conversion.
#include <benchmark/benchmark.h>

#include <jni.h>

#include <string>

#include "platform/java/android_java_class.h"
#include "platform/java/java_runtime.h"

namespace {

using engine::AndroidJavaClass;
using engine::JavaRuntime;

// Boolean.toString(boolean) returns a constant, so the Java side costs next to nothing.
void BridgeStaticStringCall(benchmark::State& state) {
    const AndroidJavaClass booleans("java.lang.Boolean");
    for (auto _ : state) {
        std::string text = booleans.CallStatic<std::string>("toString", true);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BridgeStaticStringCall);

void RawJniStaticStringCall(benchmark::State& state) {
    JNIEnv* env = JavaRuntime::Env();
    jclass local = env->FindClass("java/lang/Boolean");
    const auto booleans = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    jmethodID toString = env->GetStaticMethodID(booleans, "toString", "(Z)Ljava/lang/String;");
    for (auto _ : state) {
        auto result = static_cast<jstring>(env->CallStaticObjectMethod(booleans, toString, JNI_TRUE));
        if (env->ExceptionCheck()) {
            state.SkipWithError("Java threw");
            break;
        }
        const char* chars = env->GetStringUTFChars(result, nullptr);
        std::string text(chars);
        env->ReleaseStringUTFChars(result, chars);
        env->DeleteLocalRef(result);
        benchmark::DoNotOptimize(text);
    }
    env->DeleteGlobalRef(booleans);
}
BENCHMARK(RawJniStaticStringCall);

}  // namespace
