#include "platform/core/tasks/loop_thread.h"

#include <atomic>
#include <thread>

#include "platform/core/time.h"

namespace engine::detail {
namespace {

// Dynamic initialisation runs on the process's first thread, which runs the frame loop.
std::atomic<std::thread::id> loopThread{std::this_thread::get_id()};

}  // namespace

void NoteLoopThread() noexcept {
    loopThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

bool OnLoopThread() noexcept {
    return loopThread.load(std::memory_order_relaxed) == std::this_thread::get_id();
}

int FrameStamp() noexcept {
    return OnLoopThread() ? Time::frameCount() : -1;
}

}  // namespace engine::detail
