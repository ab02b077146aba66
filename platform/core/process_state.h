#pragma once
// Process-wide state and its reset: the engine's one convention for both.
//
// State that belongs to the process rather than to a scene (an area's settings and journals, its
// lists of live objects, a stand-in service's answers, the game's current level) is held in a
// ProcessState<T> in the file that owns it, behind an accessor:
//
//     ScreenState& State() {
//         static ProcessState<ScreenState> state("Screen");
//         return *state;
//     }
//
// T{} is what a fresh process starts with. A ProcessState enrols itself when it is made, so its
// reset exists before its value can change, whatever else of its area a program links or uses.
// Engine::Reset, which the boot path (engine::Player) runs at every boot and shutdown, puts every
// enrolled state back to a new T{} once the scenes are gone, in the order the states were made; the
// old value is destroyed after the new one is in place, so a destructor that reaches its own state
// finds it fresh. A value therefore lives across scene loads and is new for every boot (every test).
// Nothing else resets process state: no public Reset() for tests to call, no reset hook.
//
// SharedProcessState<T> is the same for state that any thread may use: the value is reached only
// through Lock(), and the reset takes the lock too (the old value dies outside it). Where other
// threads may still use it while the process exits, keep it in a never-destroyed storage.
//
// Both are EnrolledStates. State that cannot be swapped for a fresh one (a lock-free queue that
// other threads reach at any time) derives from EnrolledState itself and empties itself in
// MakeFresh, which the reset calls on the main thread.
//
// Not process state: the registries filled during static initialisation (component types, asset
// loaders, frame and load-time hooks), which live as long as the process, and the log's sinks,
// which their owners add and remove.

#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace engine {

// What every process state is to the reset: enrolled from its construction to its destruction.
class EnrolledState {
  public:
    EnrolledState(const EnrolledState&) = delete;
    EnrolledState& operator=(const EnrolledState&) = delete;

    const std::string& name() const { return name_; }
    // Back to what a fresh process has.
    virtual void MakeFresh() = 0;

  protected:
    explicit EnrolledState(std::string name);
    ~EnrolledState();

  private:
    std::string name_;
};

namespace detail {

// Engine::Reset's part: every enrolled state made fresh, in enrolment order. One that throws is
// logged with its name and the others go on.
void ResetProcessStates();

}  // namespace detail

template <class T>
class ProcessState final : private EnrolledState {
  public:
    explicit ProcessState(std::string name) : EnrolledState(std::move(name)) {}

    T& operator*() const { return *value_; }
    T* operator->() const { return value_.get(); }

  private:
    // unique_ptr's assignment stores the new value before it deletes the old.
    void MakeFresh() override { value_ = std::make_unique<T>(); }

    std::unique_ptr<T> value_ = std::make_unique<T>();
};

template <class T>
class SharedProcessState final : private EnrolledState {
  public:
    explicit SharedProcessState(std::string name) : EnrolledState(std::move(name)) {}

    // The value under the state's lock, held while the handle lives.
    class Locked {
      public:
        T& operator*() const { return *value_; }
        T* operator->() const { return value_; }

      private:
        friend class SharedProcessState;
        // The value is read once the lock is held: a reset may replace it until then.
        explicit Locked(SharedProcessState& state) : lock_(state.mutex_), value_(state.value_.get()) {}
        std::unique_lock<std::mutex> lock_;
        T* value_;
    };

    Locked Lock() { return Locked(*this); }

  private:
    void MakeFresh() override {
        std::unique_ptr<T> old;
        {
            std::lock_guard lock(mutex_);
            old = std::exchange(value_, std::make_unique<T>());
        }
    }

    std::mutex mutex_;
    std::unique_ptr<T> value_ = std::make_unique<T>();
};

}  // namespace engine
