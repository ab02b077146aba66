#pragma once
// ActionQueue: a first-in-first-out queue of actions for many producer threads and one consumer,
// without locks (an intrusive queue after Dmitry Vyukov's MPSC design). Push may be called from any
// thread at any time; TryPop and Clear only from the one consumer thread. Actions come out in the
// order in which their pushes took effect, which for pushes on one thread is the order of the calls.
//
// The queue is constant-initialised (a constexpr constructor, no allocation), so a static one
// exists before any thread can reach it. A push that is still half-way on another thread hides
// itself and everything after it until it completes; the consumer then sees "empty" and finds them
// at its next try.

#include <atomic>
#include <functional>
#include <optional>

namespace SDK::Core {

class ActionQueue {
  public:
    using Action = std::function<void()>;

    constexpr ActionQueue() : head_(&stub_), tail_(&stub_) {}
    ~ActionQueue();
    ActionQueue(const ActionQueue&) = delete;
    ActionQueue& operator=(const ActionQueue&) = delete;

    // Any thread.
    void Push(Action action);

    // Consumer thread only. The front action, or nothing when the queue is (or looks) empty.
    std::optional<Action> TryPop();
    // Drops every action queued so far.
    void Clear();

  private:
    struct Link {
        std::atomic<Link*> next{nullptr};
    };
    struct Node;

    void PushLink(Link* link);

    Link stub_;
    std::atomic<Link*> head_;  // the last pushed link; producers swap themselves in here
    Link* tail_;               // the consumer's front; the stub when nothing has been taken yet
};

}  // namespace SDK::Core
