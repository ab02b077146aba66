#pragma once
// Which thread runs the player loop. It is the process's first thread until a task step runs on
// another one; the waits use it to read the frame counter only where the frame loop writes it.

namespace engine::detail {

// Called by every task step: the thread running it is the loop's.
void NoteLoopThread() noexcept;
bool OnLoopThread() noexcept;
// Time::frameCount() on the loop thread, -1 elsewhere (a frame number no run ever has).
int FrameStamp() noexcept;

}  // namespace engine::detail
