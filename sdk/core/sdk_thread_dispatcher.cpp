#include "sdk/core/sdk_thread_dispatcher.h"

#include <utility>

#include "platform/core/frame_hooks.h"
#include "platform/core/game_object.h"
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

[[maybe_unused]] const engine::FrameHookId dropQueueOnReset = engine::FrameHooks::Add(
    engine::FramePhase::Reset, "SDKThreadDispatcher", [] { executionQueue.queue.Clear(); });

}  // namespace

engine::Ref<SDKThreadDispatcher> SDKThreadDispatcher::instance;

void SDKThreadDispatcher::RunOnMainThread(std::function<void()> action) {
    if (!action) return;
    executionQueue.queue.Push(std::move(action));
}

void SDKThreadDispatcher::Initialize() {
    if (instance) return;
    engine::GameObject& object = engine::GameObject::Create("SDKThreadDispatcher");
    instance = object.AddComponent<SDKThreadDispatcher>();
    engine::Object::DontDestroyOnLoad(object);
}

engine::Ref<SDKThreadDispatcher> SDKThreadDispatcher::Instance() {
    return instance;
}

void SDKThreadDispatcher::Update() {
    while (std::optional<ActionQueue::Action> action = executionQueue.queue.TryPop()) (*action)();
}

}  // namespace SDK::Core
