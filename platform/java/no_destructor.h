#pragma once
// Storage for a process-wide object of the bridge that is never destroyed. The Java VM outlives
// static destruction: its daemon threads (ad callbacks, the cleaner) may call into the bridge while
// the process exits, so the bridge's tables have to stay valid to the very end.

#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine::jni {

template <class T>
class NoDestructor {
  public:
    template <class... Args>
    explicit NoDestructor(Args&&... args) {
        std::construct_at(Get(), std::forward<Args>(args)...);
    }
    NoDestructor(const NoDestructor&) = delete;
    NoDestructor& operator=(const NoDestructor&) = delete;

    T& operator*() { return *Get(); }
    T* operator->() { return Get(); }

  private:
    T* Get() { return std::launder(reinterpret_cast<T*>(storage_)); }
    alignas(T) std::byte storage_[sizeof(T)];
};

}  // namespace engine::jni
