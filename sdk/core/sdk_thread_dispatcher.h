#pragma once
// SDKThreadDispatcher: the way back to the engine's main thread. Code on a Java thread (an ad SDK
// listener, the app-state callback, the UI thread) logs and posts its effect with RunOnMainThread;
// the one dispatcher component runs the posted actions in its Update, once per frame, in posting
// order, including actions posted while it drains (so an action that posts another runs both in the
// same frame; an action that keeps re-posting itself keeps the frame from ending).
//
// The queue is a static that exists before any code runs, so posting works from any thread at any
// time; actions posted before the dispatcher exists wait for its first frame. An action that throws
// ends that frame's drain (the engine logs it); the rest run from the next frame on. An engine reset
// drops whatever is still queued: those actions belong to the world that was torn down.

#include <functional>

#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"

namespace SDK::Core {

class SDKThreadDispatcher final : public engine::MonoBehaviour {
  public:
    // Any thread. A null action is ignored.
    static void RunOnMainThread(std::function<void()> action);

    // Start-up hook (before the first scene, registered with the facade's start-up): makes the
    // persistent "SDKThreadDispatcher" object unless a live one exists. Main thread; safe to call
    // again (after an engine reset, in tests).
    static void Initialize();
    // The live dispatcher component, empty before Initialize or after its object is destroyed.
    static engine::Ref<SDKThreadDispatcher> Instance();

  protected:
    void Update() override;
};

}  // namespace SDK::Core
