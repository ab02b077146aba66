/*
 * Ties each JNI reference to one C++ owner: moving empties the source, and a destructor deletes
 * only what its owner still holds. Local references go back through the JNIEnv they came with,
 * while global and weak ones fetch an environment at release. One atomic counter, shared by both
 * global kinds, rises in From and falls in the destructors.
 */
#include "platform/java/jni_refs.h"

#include <atomic>
#include <new>
#include <utility>

#include "platform/java/java_runtime.h"

namespace engine::jni {
namespace {

std::atomic<std::size_t> liveGlobalRefs{0};

}  // namespace

LocalRef::~LocalRef() {
    if (object_ != nullptr) env_->DeleteLocalRef(object_);
}

LocalRef::LocalRef(LocalRef&& other) noexcept
    : env_(other.env_), object_(std::exchange(other.object_, nullptr)) {
}

LocalRef& LocalRef::operator=(LocalRef&& other) noexcept {
    if (this != &other) {
        // The old reference belongs to the old env_, so it is deleted before env_ is overwritten.
        if (object_ != nullptr) env_->DeleteLocalRef(object_);
        env_ = other.env_;
        object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
}

jobject LocalRef::release() noexcept {
    return std::exchange(object_, nullptr);
}

GlobalRef GlobalRef::From(JNIEnv* env, jobject object) {
    if (object == nullptr) return {};
    jobject global = env->NewGlobalRef(object);
    if (global == nullptr) throw std::bad_alloc();
    // Counted only once the reference exists, so a throw above leaves the total unchanged.
    ++liveGlobalRefs;
    return GlobalRef(global);
}

GlobalRef::~GlobalRef() {
    if (object_ == nullptr) return;
    JavaRuntime::Env()->DeleteGlobalRef(object_);
    --liveGlobalRefs;
}

GlobalRef::GlobalRef(GlobalRef&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {
}

GlobalRef& GlobalRef::operator=(GlobalRef&& other) noexcept {
    if (this != &other) {
        // The inner exchange empties `other`, the outer one installs its reference here, and `old`
        // releases the previous one on leaving scope.
        GlobalRef old(std::exchange(object_, std::exchange(other.object_, nullptr)));
    }
    return *this;
}

WeakGlobalRef WeakGlobalRef::From(JNIEnv* env, jobject object) {
    if (object == nullptr) return {};
    jweak weak = env->NewWeakGlobalRef(object);
    if (weak == nullptr) throw std::bad_alloc();
    ++liveGlobalRefs;
    return WeakGlobalRef(weak);
}

WeakGlobalRef::~WeakGlobalRef() {
    if (object_ == nullptr) return;
    JavaRuntime::Env()->DeleteWeakGlobalRef(object_);
    --liveGlobalRefs;
}

WeakGlobalRef::WeakGlobalRef(WeakGlobalRef&& other) noexcept
    : object_(std::exchange(other.object_, nullptr)) {
}

WeakGlobalRef& WeakGlobalRef::operator=(WeakGlobalRef&& other) noexcept {
    if (this != &other) {
        WeakGlobalRef old(std::exchange(object_, std::exchange(other.object_, nullptr)));
    }
    return *this;
}

LocalRef WeakGlobalRef::Lock(JNIEnv* env) const {
    if (object_ == nullptr) return {};
    // The object may be collected at any moment, so callers test the result, which keeps it alive
    // while held.
    return LocalRef(env, env->NewLocalRef(object_));
}

std::size_t LiveGlobalRefs() {
    return liveGlobalRefs.load();
}

}  // namespace engine::jni
