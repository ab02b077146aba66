/*
 * Counts the runs that end a frame wait, leaving out the frame in which the wait was made.
 */
#include "platform/core/tasks/waits.h"

#include <stdexcept>
#include <string>

#include "platform/core/tasks/loop_thread.h"
#include "platform/core/time.h"

namespace engine {
inline namespace tasks {

DelayFrame::DelayFrame(int frames, PlayerLoopTiming timing, CancellationToken token)
    : LoopWait(timing, std::move(token)), frames_(frames), madeInFrame_(detail::FrameStamp()) {
    if (frames < 0)
        throw std::out_of_range("DelayFrame does not allow a negative count: " + std::to_string(frames));
}

bool DelayFrame::Poll() {
    if (frames_ == 0) return true;
    if (Time::frameCount() == madeInFrame_) return false;
    // With frames_ at 2, made in frame 10 and polled once a frame, frame 11 counts 1 and frame 12
    // counts 2, which ends the wait.
    return ++counted_ >= frames_;
}

NextFrame::NextFrame(PlayerLoopTiming timing, CancellationToken token)
    : LoopWait(timing, std::move(token)), madeInFrame_(detail::FrameStamp()) {
}

bool NextFrame::Poll() {
    return Time::frameCount() != madeInFrame_;
}

}  // namespace tasks
}  // namespace engine
