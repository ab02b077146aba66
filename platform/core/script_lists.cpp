/*
 * Routes live scripts from the start queue to the per-frame lists and calls them there. BecameLive
 * queues a script that has not started and lists one that has; RunStarts runs Start and then lists
 * the script; Run walks one list. A script's listSlot_ holds its index in each list, or -1, which
 * makes removal a single write but obliges compaction to rewrite the indices.
 */
#include "platform/core/script_lists.h"

#include <array>

#include "platform/core/callback_guard.h"

namespace engine::detail {
namespace {

struct List {
    std::vector<MonoBehaviour*> scripts;
    std::size_t holes = 0;
};

struct Lists {
    std::array<List, kPerFrameCount> perFrame;
    // Refs rather than pointers: a queued script may be destroyed before its turn, and
    // BecameUnlive does not take it off this queue.
    std::vector<Ref<MonoBehaviour>> startQueue;
};

Lists& State() {
    static Lists lists;
    return lists;
}

}  // namespace

void ScriptLists::BecameLive(MonoBehaviour& script) {
    if (script.started_) {
        Add(script);
    } else if (!script.startQueued_) {
        script.startQueued_ = true;
        State().startQueue.emplace_back(script);
    }
}

void ScriptLists::BecameUnlive(MonoBehaviour& script) {
    for (int m = 0; m < kPerFrameCount; ++m) Remove(script, static_cast<PerFrame>(m));
}

void ScriptLists::Add(MonoBehaviour& script) {
    auto& lists = State().perFrame;
    for (int m = 0; m < kPerFrameCount; ++m) {
        // Skips messages the script does not override and lists it is already on, so a repeated
        // Add makes no duplicate.
        if ((script.perFrame_ & PerFrameBit(static_cast<PerFrame>(m))) == 0 || script.listSlot_[m] >= 0)
            continue;
        script.listSlot_[m] = static_cast<std::int32_t>(lists[m].scripts.size());
        lists[m].scripts.push_back(&script);
    }
}

void ScriptLists::Remove(MonoBehaviour& script, PerFrame message) {
    const int m = static_cast<int>(message);
    const std::int32_t slot = script.listSlot_[m];
    if (slot < 0) return;
    List& list = State().perFrame[m];
    list.scripts[static_cast<std::size_t>(slot)] = nullptr;
    ++list.holes;
    script.listSlot_[m] = -1;
}

void ScriptLists::RunStarts() {
    auto& queue = State().startQueue;
    while (!queue.empty()) {
        const std::vector<Ref<MonoBehaviour>> batch = std::move(queue);
        queue.clear();
        for (const auto& handle : batch) {
            MonoBehaviour* script = handle.get();
            if (script == nullptr) continue;
            // Cleared before the live test, so a script that is off now is queued again when it
            // next becomes live.
            script->startQueued_ = false;
            if (!script->sent_->live || script->started_) continue;
            // Set before the call: if Start switches the script off and on again, BecameLive lists
            // it directly instead of queueing a second Start.
            script->started_ = true;
            InvokeGuarded(*script, [script] { script->Start(); });
            // Start may have destroyed the script, so the Ref is tested before the pointer is used
            // again.
            if (handle && script->sent_->live) Add(*script);
        }
    }
}

template <ScriptLists::PerFrame Message>
void ScriptLists::RunList() {
    constexpr int m = static_cast<int>(Message);
    List& list = State().perFrame[m];
    // Fixed up front so that scripts added by callbacks wait; the loop indexes because such an add
    // can reallocate the vector.
    const std::size_t count = list.scripts.size();
    for (std::size_t i = 0; i < count; ++i) {
        MonoBehaviour* script = list.scripts[i];
        if (script == nullptr) continue;
        InvokeGuarded(*script, [script] {
            if constexpr (Message == PerFrame::FixedUpdate) script->FixedUpdate();
            if constexpr (Message == PerFrame::Update) script->Update();
            if constexpr (Message == PerFrame::LateUpdate) script->LateUpdate();
            if constexpr (Message == PerFrame::OnGUI) script->OnGUI();
        });
    }
    if (list.holes == 0) return;
    std::size_t kept = 0;
    // With [A, null, C], C moves to index 1, its slot becomes 1 and the size drops to 2.
    for (MonoBehaviour* script : list.scripts) {
        if (script == nullptr) continue;
        script->listSlot_[m] = static_cast<std::int32_t>(kept);
        list.scripts[kept++] = script;
    }
    list.scripts.resize(kept);
    list.holes = 0;
}

void ScriptLists::Run(PerFrame message) {
    switch (message) {
        case PerFrame::FixedUpdate:
            RunList<PerFrame::FixedUpdate>();
            break;
        case PerFrame::Update:
            RunList<PerFrame::Update>();
            break;
        case PerFrame::LateUpdate:
            RunList<PerFrame::LateUpdate>();
            break;
        case PerFrame::OnGUI:
            RunList<PerFrame::OnGUI>();
            break;
    }
}

std::size_t ScriptLists::Count(PerFrame message) {
    const List& list = State().perFrame[static_cast<int>(message)];
    return list.scripts.size() - list.holes;
}

void ScriptLists::Clear() {
    // Scripts leave the lists before they are freed, so only holes can be left here.
    for (auto& list : State().perFrame) {
        list.scripts.clear();
        list.holes = 0;
    }
    State().startQueue.clear();
}

}  // namespace engine::detail
