// The desktop half of JavaRuntime: the embedded JVM, its class path and the capture of its output.
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/java/java_exception.h"
#include "platform/java/java_runtime.h"
#include "platform/java/jni_refs.h"
#include "platform/java/no_destructor.h"

namespace engine {
namespace {

constexpr const char* kJarName = "busgame-java.jar";

// The mutex guards text: JVM threads append to it while TakeJvmOutput empties it.
struct CapturedOutput {
    std::mutex mutex;
    std::string text;
};

CapturedOutput& Captured() {
    static jni::NoDestructor<CapturedOutput> captured;
    return *captured;
}

// Held by Start and StartWithDefaults across both the check for a running VM and its creation, so
// two threads cannot both decide to create one. It is not recursive: code running under CreateVm
// must not take it again.
std::mutex& StartMutex() {
    static jni::NoDestructor<std::mutex> mutex;
    return *mutex;
}

// The JVM's "vfprintf" hook: everything HotSpot prints (JNI check warnings included) comes here.
jint JNICALL CaptureJvmOutput(FILE* stream, const char* format, va_list args) {
    // Formatting uses up a va_list, and the text is formatted twice (once to measure, once to
    // write), so the measuring pass works on a copy.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) return length;
    std::string text(static_cast<std::size_t>(length), '\0');
    // The size includes the terminating zero, which lands on the string's own terminator; without
    // the + 1 the last character would be cut off.
    std::vsnprintf(text.data(), text.size() + 1, format, args);
    std::fwrite(text.data(), 1, text.size(), stream);
    CapturedOutput& captured = Captured();
    const std::lock_guard lock(captured.mutex);
    captured.text += text;
    return length;
}

// Splits on whitespace only, with no quoting, so a single option cannot contain a blank. A null
// text, as getenv gives for an unset variable, yields no words.
std::vector<std::string> SplitBlanks(const char* text) {
    std::vector<std::string> words;
    if (text == nullptr) return words;
    std::istringstream in(text);
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : exe.parent_path();
}

}  // namespace

std::string JavaRuntime::DefaultClassPath() {
    // A variable set to the empty string counts as unset. A value is returned as it stands,
    // without checking that the path exists.
    if (const char* jar = std::getenv("BUSGAME_JAR"); jar != nullptr && *jar != '\0') return jar;
    const auto folder = ExecutableFolder();
    if (std::filesystem::exists(folder / kJarName)) return (folder / kJarName).string();
    // Climbs from the executable's folder to the root: from /a/build/x it tries /a/build/x/java,
    // /a/build/java, /a/java and /java, and the nearest match wins.
    for (auto dir = folder;; dir = dir.parent_path()) {
        const auto candidate = dir / "java" / kJarName;
        if (std::filesystem::exists(candidate)) return candidate.string();
        // The root is its own parent, which ends the climb after the root itself has been tried.
        if (dir == dir.parent_path()) break;
    }
    throw std::runtime_error(fmt::format("{} not found from {}; set BUSGAME_JAR", kJarName, folder.string()));
}

void JavaRuntime::Start(const JavaRuntimeOptions& options) {
    const std::lock_guard lock(StartMutex());
    if (IsRunning()) throw std::logic_error("a Java VM is already running in this process");
    CreateVm(options);
}

void JavaRuntime::StartWithDefaults() {
    const std::lock_guard lock(StartMutex());
    // Env() saw no VM before taking the lock; another thread may have created one since, so the
    // check is repeated here.
    if (!IsRunning()) CreateVm({});
}

void JavaRuntime::CreateVm(const JavaRuntimeOptions& options) {
    std::string classPath;
    // Joined with colons: "a.jar" and "classes" become "a.jar:classes".
    for (const auto& entry : options.classPath) classPath += (classPath.empty() ? "" : ":") + entry;
    if (classPath.empty()) classPath = DefaultClassPath();

    std::vector<std::string> texts{"-Djava.class.path=" + classPath};
    texts.insert(texts.end(), options.jvmOptions.begin(), options.jvmOptions.end());
    for (auto& word : SplitBlanks(std::getenv("BUSGAME_JVM_OPTIONS"))) texts.push_back(std::move(word));

    // Each option points into a string of texts, so texts must be complete before this loop and
    // stay untouched until JNI_CreateJavaVM returns.
    std::vector<JavaVMOption> jvmOptions;
    for (auto& text : texts) jvmOptions.push_back({text.data(), nullptr});
    char vfprintfOption[] = "vfprintf";
    if (options.captureJvmOutput) {
        jvmOptions.push_back({vfprintfOption, reinterpret_cast<void*>(&CaptureJvmOutput)});
    }
    // JNI_FALSE makes the JVM refuse to start on an option it does not recognise, rather than
    // ignore it.
    JavaVMInitArgs args{JNI_VERSION_1_8, static_cast<jint>(jvmOptions.size()), jvmOptions.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (const jint status = JNI_CreateJavaVM(&vm, &env, &args); status != JNI_OK) {
        throw std::runtime_error(fmt::format("the Java VM did not start (JNI error {})", status));
    }

    // The system class loader is the application's loader here: it holds the class path above.
    auto* jni = static_cast<JNIEnv*>(env);
    const jni::LocalRef loaderClass(jni, jni->FindClass("java/lang/ClassLoader"));
    // Known is not installed until Adopt runs, so a failure in these look-ups is printed by the
    // JVM and surfaces as a plain java.lang.Throwable.
    jni::ThrowIfPending(jni);
    jmethodID getSystem =
        jni->GetStaticMethodID(loaderClass.as<jclass>(), "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
    jni::ThrowIfPending(jni);
    const jni::LocalRef loader(jni, jni->CallStaticObjectMethod(loaderClass.as<jclass>(), getSystem));
    jni::ThrowIfPending(jni);
    // Creating the VM attached this thread to it, which Adopt requires.
    Adopt(vm, loader.get());
}

std::string JavaRuntime::TakeJvmOutput() {
    CapturedOutput& captured = Captured();
    const std::lock_guard lock(captured.mutex);
    return std::exchange(captured.text, {});
}

}  // namespace engine
