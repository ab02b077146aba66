/*
 * Keeps one process-wide count behind a lock: Vibrate adds one, and vibrationCount returns a copy
 * of it.
 */
#include "platform/app/handheld.h"

#include "platform/core/process_state.h"

namespace engine {
namespace {

SharedProcessState<int>::Locked Count() {
    static SharedProcessState<int> count("Handheld");
    return count.Lock();
}

}  // namespace

void Handheld::Vibrate() {
    ++*Count();
}

int Handheld::vibrationCount() {
    return *Count();
}

}  // namespace engine
