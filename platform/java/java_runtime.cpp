/*
 * Keeps the process's one VM pointer and gives each thread its own JNIEnv. Adopt publishes the VM,
 * then resolves the classes and natives the bridge relies on, and withdraws the VM if that fails.
 * Env answers from a thread-local cache; the first call on a thread starts a VM if there is none
 * and attaches the thread if need be.
 */
#include "platform/java/java_runtime.h"

#include <atomic>
#include <stdexcept>

#include "platform/java/android_java_proxy.h"
#include "platform/java/jni_known.h"
#include "platform/java/jni_refs.h"

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

std::atomic<JavaVM*> runningVm{nullptr};

// Detaches a thread that the bridge attached, when the thread ends.
class AttachedThread {
  public:
    AttachedThread(JavaVM* vm, JNIEnv*& cachedEnv) : vm_(vm), cachedEnv_(cachedEnv) {}
    ~AttachedThread() {
        // Cleared before detaching, because the JNIEnv is unusable once its thread is detached.
        cachedEnv_ = nullptr;
        vm_->DetachCurrentThread();
    }
    AttachedThread(const AttachedThread&) = delete;
    AttachedThread& operator=(const AttachedThread&) = delete;

  private:
    JavaVM* vm_;
    JNIEnv*& cachedEnv_;
};

}  // namespace

void JavaRuntime::Adopt(JavaVM* vm, jobject appClassLoader) {
    if (runningVm.load() != nullptr) throw std::logic_error("a Java VM is already in use");
    void* found = nullptr;
    if (vm->GetEnv(&found, kJniVersion) != JNI_OK) {
        throw std::logic_error("JavaRuntime::Adopt must run on a thread attached to the VM");
    }
    auto* env = static_cast<JNIEnv*>(found);
    // Stored before the set-up so that an Env() call made during it finds this VM instead of
    // entering StartWithDefaults, whose lock Start already holds on the desktop.
    runningVm.store(vm);
    try {
        jni::Known::Install(env, appClassLoader);
        jni::RegisterProxyNatives(env);
    } catch (...) {
        runningVm.store(nullptr);
        throw;
    }
}

bool JavaRuntime::IsRunning() {
    return runningVm.load() != nullptr;
}

JNIEnv* JavaRuntime::Env() {
    thread_local JNIEnv* env = nullptr;
    if (env != nullptr) return env;
    JavaVM* vm = runningVm.load();
    if (vm == nullptr) {
        StartWithDefaults();
        vm = runningVm.load();
    }
    // A thread that is already attached gets no AttachedThread, so its end is left to whoever
    // attached it.
    void* found = nullptr;
    if (vm->GetEnv(&found, kJniVersion) == JNI_OK) {
        env = static_cast<JNIEnv*>(found);
        return env;
    }
    JavaVMAttachArgs args{kJniVersion, const_cast<char*>("busgame-native"), nullptr};
    if (vm->AttachCurrentThreadAsDaemon(&found, &args) != JNI_OK) {
        throw std::runtime_error("cannot attach this thread to the Java VM");
    }
    env = static_cast<JNIEnv*>(found);
    thread_local AttachedThread detachAtExit(vm, env);
    return env;
}

std::size_t JavaRuntime::LiveGlobalRefs() {
    return jni::LiveGlobalRefs();
}

}  // namespace engine
