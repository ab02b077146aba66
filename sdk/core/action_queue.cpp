#include "sdk/core/action_queue.h"

#include <memory>
#include <utility>

namespace SDK::Core {

struct ActionQueue::Node : Link {
    explicit Node(Action a) : action(std::move(a)) {}
    Action action;
};

ActionQueue::~ActionQueue() {
    Clear();
}

void ActionQueue::Push(Action action) {
    PushLink(std::make_unique<Node>(std::move(action)).release());
}

void ActionQueue::PushLink(Link* link) {
    link->next.store(nullptr, std::memory_order_relaxed);
    // The exchange orders the producers; the store publishes the link (and the action in it) to
    // the consumer.
    Link* previous = head_.exchange(link, std::memory_order_acq_rel);
    previous->next.store(link, std::memory_order_release);
}

std::optional<ActionQueue::Action> ActionQueue::TryPop() {
    Link* tail = tail_;
    Link* next = tail->next.load(std::memory_order_acquire);
    if (tail == &stub_) {
        if (next == nullptr) return std::nullopt;
        tail_ = next;
        tail = next;
        next = next->next.load(std::memory_order_acquire);
    }
    if (next == nullptr) {
        // `tail` is the last link unless a producer is between its exchange and its store.
        if (tail != head_.load(std::memory_order_acquire)) return std::nullopt;
        // Put the stub behind `tail` so that `tail` can be taken without emptying the chain.
        PushLink(&stub_);
        next = tail->next.load(std::memory_order_acquire);
        if (next == nullptr) return std::nullopt;
    }
    tail_ = next;
    const std::unique_ptr<Node> node(static_cast<Node*>(tail));
    return std::move(node->action);
}

void ActionQueue::Clear() {
    while (TryPop()) {
    }
}

}  // namespace SDK::Core
