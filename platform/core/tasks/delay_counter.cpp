/*
 * Measures a delay in one of two ways: real time is the difference between two clock readings,
 * while the frame-based kinds add up one frame's time per Advance call.
 */
#include "platform/core/tasks/delay_counter.h"

#include <stdexcept>
#include <string>

#include "platform/core/tasks/loop_thread.h"
#include "platform/core/time.h"

namespace engine::detail {

DelayCounter::DelayCounter(double seconds, DelayType type)
    : type_(type), seconds_(seconds), madeInFrame_(FrameStamp()) {
    if (seconds < 0.0)
        throw std::out_of_range("Delay does not allow a negative time: " + std::to_string(seconds));
    if (type == DelayType::Realtime) realStart_ = FrameTime::CurrentClock().Now();
}

bool DelayCounter::Advance() {
    switch (type_) {
        case DelayType::Realtime:
            return FrameTime::CurrentClock().Now() - realStart_ >= seconds_;
        case DelayType::DeltaTime:
        case DelayType::UnscaledDeltaTime:
            // A counter made off the loop thread holds -1, which matches no frame, so its first
            // Advance already adds that frame's time.
            if (Time::frameCount() == madeInFrame_) return false;
            elapsed_ += type_ == DelayType::DeltaTime ? Time::deltaTime() : Time::unscaledDeltaTime();
            return elapsed_ >= seconds_;
    }
    return true;
}

}  // namespace engine::detail
