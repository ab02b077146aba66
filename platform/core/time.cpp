/*
 * Keeps one process-wide timeline that the frame loop advances and scripts read. Each frame calls
 * BeginFrame once to turn the clock's advance into deltas and totals, then repeats BeginFixedStep
 * and EndFixedStep until the first returns false. Between those two calls deltaTime and time
 * report the fixed step's values. Totals accumulate as doubles and narrow to float only when read.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

struct TimeState {
    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    // Members initialise in declaration order, so clock must stay above startReal, and startReal
    // above lastReal.
    double startReal = clock->Now();
    double lastReal = startReal;
    double time = 0, unscaledTime = 0, fixedTime = 0;
    double deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1.0f, fixedDeltaTime = 0.02f, maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

double SystemClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Time::deltaTime() {
    auto& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : static_cast<float>(s.deltaTime);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(State().unscaledDeltaTime);
}
float Time::time() {
    auto& s = State();
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float Time::fixedTime() {
    return static_cast<float>(State().fixedTime);
}
float Time::fixedDeltaTime() {
    return State().fixedDeltaTime;
}
float Time::timeScale() {
    return State().timeScale;
}
float Time::maximumDeltaTime() {
    return State().maximumDeltaTime;
}
float Time::realtimeSinceStartup() {
    auto& s = State();
    // Reads the clock directly, so it moves on within a frame while the other times hold still.
    return static_cast<float>(s.clock->Now() - s.startReal);
}
int Time::frameCount() {
    return State().frameCount;
}
bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}

void Time::SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero; a zero step would leave fixedTime in place and
    // BeginFixedStep due forever.
    State().fixedDeltaTime = std::max(seconds, 0.0001f);
}
void Time::SetMaximumDeltaTime(float seconds) {
    State().maximumDeltaTime = std::max(seconds, 0.0001f);
}

void FrameTime::Reset(std::shared_ptr<Clock> clock) {
    auto& s = State();
    s = TimeState{};
    s.clock = std::move(clock);
    // Clock origins are arbitrary, so both marks must be taken again from the new clock.
    s.startReal = s.lastReal = s.clock->Now();
}

Clock& FrameTime::CurrentClock() {
    return *State().clock;
}

void FrameTime::BeginFrame() {
    auto& s = State();
    double now = s.clock->Now();
    s.unscaledDeltaTime = std::max(0.0, now - s.lastReal);
    s.lastReal = now;
    // The cap comes before the scale: a 2 s stall at scale 0.5 gives a delta of about 0.167, while
    // unscaled time still grows by 2.
    s.deltaTime = std::min<double>(s.unscaledDeltaTime, s.maximumDeltaTime) * s.timeScale;
    s.time += s.deltaTime;
    s.unscaledTime += s.unscaledDeltaTime;
    ++s.frameCount;
}

bool FrameTime::BeginFixedStep() {
    auto& s = State();
    // Compare with a small tolerance so 50 steps of 0.02 s fit exactly into one second.
    if (s.fixedTime + s.fixedDeltaTime > s.time + 1e-9) return false;
    // With time at 0.05 and steps of 0.02, fixedTime reaches 0.04 and the remaining 0.01 carries
    // over to later frames.
    s.fixedTime += s.fixedDeltaTime;
    s.inFixedStep = true;
    return true;
}

void FrameTime::EndFixedStep() {
    State().inFixedStep = false;
}

}  // namespace engine
