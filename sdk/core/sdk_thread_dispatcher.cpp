#include "sdk/core/sdk_thread_dispatcher.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/process_state.h"
#include "sdk/core/action_queue.h"

namespace SDK::Core {
namespace {

// Never destroyed: Java daemon threads may still post while the process exits, after static
// destructors have run. Constant-initialised, so it exists before any thread can post.
union QueueStorage {
    constexpr QueueStorage() : queue() {}
    ~QueueStorage() {}
    ActionQueue queue;
};
constinit QueueStorage executionQueue;

// Producers reach the queue without a lock at any time, so it cannot be swapped for a fresh one: an
// engine reset empties it in place, on the main thread.
class QueueReset final : public engine::EnrolledState {
  public:
    QueueReset() : EnrolledState("SDKThreadDispatcher queue") {}
    void MakeFresh() override { executionQueue.queue.Clear(); }
};
const QueueReset queueReset;

engine::Ref<SDKThreadDispatcher>& instance() {
    static engine::ProcessState<engine::Ref<SDKThreadDispatcher>> dispatcher("SDKThreadDispatcher");
    return *dispatcher;
}

}  // namespace

void SDKThreadDispatcher::RunOnMainThread(std::function<void()> action) {
    if (!action) return;
    executionQueue.queue.Push(std::move(action));
}

void SDKThreadDispatcher::Initialize() {
    if (instance()) return;
    engine::GameObject& object = engine::GameObject::Create("SDKThreadDispatcher");
    instance() = object.AddComponent<SDKThreadDispatcher>();
    engine::Object::DontDestroyOnLoad(object);
}

engine::Ref<SDKThreadDispatcher> SDKThreadDispatcher::Instance() {
    return instance();
}

void SDKThreadDispatcher::Update() {
    while (std::optional<ActionQueue::Action> action = executionQueue.queue.TryPop()) (*action)();
}

}  // namespace SDK::Core
