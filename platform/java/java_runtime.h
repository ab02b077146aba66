#pragma once
// The process's one Java VM. The desktop build starts an embedded JVM with our jar on the class
// path (Start, or lazily with the defaults at the first use of the bridge); an Android build is
// handed its VM by the runtime and adopts it. Every bridge call reaches Java through Env(), which
// attaches the calling thread on demand, as a daemon, and detaches it when the thread ends. Classes
// are found through the application's class loader given here, so a look-up works the same from
// the main thread, a Java thread, or a native thread attached later.

#include <jni.h>

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct JavaRuntimeOptions {
    // Jars and folders; empty means DefaultClassPath().
    std::vector<std::string> classPath;
    // JVM options such as "-Xmx64m" or "-Xcheck:jni"; the environment's BUSGAME_JVM_OPTIONS
    // (separated by blanks) are added after these.
    std::vector<std::string> jvmOptions;
    // Keeps what the JVM itself prints (the -Xcheck:jni warnings among it) for TakeJvmOutput(),
    // still echoing it to the stream the JVM meant.
    bool captureJvmOutput = false;
};

class JavaRuntime {
  public:
    // Desktop: creates the embedded JVM. Throws std::logic_error if a VM is already running (a process
    // can create only one) and std::runtime_error if the JVM cannot start.
    static void Start(const JavaRuntimeOptions& options = {});
    // Android: uses the VM the runtime hands over; `appClassLoader` loads the app's classes.
    static void Adopt(JavaVM* vm, jobject appClassLoader);
    static bool IsRunning();

    // The calling thread's JNI environment, attaching the thread if needed; starts the VM with the
    // defaults when none runs yet.
    static JNIEnv* Env();

    // BUSGAME_JAR if set (a class path), else busgame-java.jar found from the executable's folder:
    // beside it or in a java/ folder of it or of one of its parents (build/<preset>/java/).
    static std::string DefaultClassPath();

    // What the JVM printed since the last call (only with captureJvmOutput).
    static std::string TakeJvmOutput();
    // Global and weak global references held by the bridge right now.
    static std::size_t LiveGlobalRefs();

  private:
    // Env()'s lazy start; a no-op when another thread got there first.
    static void StartWithDefaults();
    static void CreateVm(const JavaRuntimeOptions& options);  // under the start lock
};

}  // namespace engine
