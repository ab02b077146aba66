#pragma once
// Internal: the scripts the frame loop calls. A live script waits in the start queue until its
// Start has run at a start point; from then on, while live, it sits on the list of each per-frame
// message it overrides (found when it was added: per_frame.h), and on no other. Lists keep their
// order; removal leaves a hole that is closed after the pass, so a script may be switched off (or
// on) from inside any callback.

#include <cstddef>
#include <vector>

#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"

namespace engine::detail {

class ScriptLists {
  public:
    using PerFrame = detail::PerFrame;

    static void BecameLive(MonoBehaviour& script);
    static void BecameUnlive(MonoBehaviour& script);

    // Start for every queued script that is still live, those queued meanwhile included.
    static void RunStarts();
    // Sends one per-frame message to the scripts on its list, in order. Scripts added meanwhile
    // wait for the next pass.
    static void Run(PerFrame message);

    static std::size_t Count(PerFrame message);
    static void Clear();

  private:
    template <PerFrame Message>
    static void RunList();
    static void Add(MonoBehaviour& script);
    static void Remove(MonoBehaviour& script, PerFrame message);
};

}  // namespace engine::detail
