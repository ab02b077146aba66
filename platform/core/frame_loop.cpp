/*
 * Drives one frame by calling the other engine areas in a fixed sequence, and passes application
 * messages to scripts. RunFrame keeps no state of its own: time, script lists, routines and
 * scheduled destroys belong to the classes it calls, so the order of the calls is what matters
 * here. The message senders are separate from that sequence and walk the scene hierarchy directly.
 */
#include "platform/core/frame_loop.h"

#include "platform/core/callback_guard.h"
#include "platform/core/frame_hooks.h"
#include "platform/core/lifecycle.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/player_loop.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/script_lists.h"
#include "platform/core/time.h"

namespace engine {
namespace {

using detail::ScriptLists;
using PerFrame = ScriptLists::PerFrame;

// Activity and the enabled flag are read just before each call, so a script that an earlier
// message disabled is passed over.
template <class Send>
void SendToLiveScripts(Send&& send) {
    for (GameObject* root : detail::AllRootObjects()) {
        ForEachInHierarchy(*root, [&](GameObject& object) {
            // False skips the whole subtree, as nothing below an inactive object can be active.
            if (!object.activeInHierarchy()) return false;
            for (MonoBehaviour* script : object.GetComponents<MonoBehaviour>()) {
                if (script->enabled()) InvokeGuarded(*script, [&] { send(*script); });
            }
            return true;
        });
    }
}

}  // namespace

void FrameLoop::RunFrame() {
    FrameTime::BeginFrame();
    PlayerLoop::Run(PlayerLoopTiming::Initialization);
    PlayerLoop::Run(PlayerLoopTiming::EarlyUpdate);

    ScriptLists::RunStarts();
    // A frame may run no fixed step at all, or several.
    while (FrameTime::BeginFixedStep()) {
        ScriptLists::Run(PerFrame::FixedUpdate);
        PlayerLoop::Run(PlayerLoopTiming::FixedUpdate);
        FrameHooks::Run(FramePhase::PhysicsStep);
        detail::RoutineScheduler::ResumeFixedUpdate();
        FrameTime::EndFixedStep();
    }

    PlayerLoop::Run(PlayerLoopTiming::PreUpdate);
    FrameHooks::Run(FramePhase::InputUpdate);
    FrameHooks::Run(FramePhase::InputEvents);
    ScriptLists::RunStarts();
    ScriptLists::Run(PerFrame::Update);
    PlayerLoop::Run(PlayerLoopTiming::Update);
    detail::RoutineScheduler::ResumeAfterUpdate();

    ScriptLists::Run(PerFrame::LateUpdate);
    PlayerLoop::Run(PlayerLoopTiming::PreLateUpdate);
    FrameHooks::Run(FramePhase::BeforeGUI);
    ScriptLists::Run(PerFrame::OnGUI);
    FrameHooks::Run(FramePhase::AfterGUI);
    PlayerLoop::Run(PlayerLoopTiming::PostLateUpdate);
    detail::RoutineScheduler::ResumeEndOfFrame();

    // Destroys come first, so that scene changes made by the hooks no longer meet objects whose
    // time was up.
    detail::Lifecycle::RunDueDestroys();
    FrameHooks::Run(FramePhase::EndOfFrame);
}

void FrameLoop::SendApplicationFocus(bool hasFocus) {
    SendToLiveScripts([&](MonoBehaviour& script) { script.OnApplicationFocus(hasFocus); });
}

void FrameLoop::SendApplicationPause(bool paused) {
    SendToLiveScripts([&](MonoBehaviour& script) { script.OnApplicationPause(paused); });
}

void FrameLoop::SendApplicationQuit() {
    SendToLiveScripts([](MonoBehaviour& script) { script.OnApplicationQuit(); });
}

}  // namespace engine
