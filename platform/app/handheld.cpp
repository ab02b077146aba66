#include "platform/app/handheld.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<int>& Count() {
    static std::atomic<int> count{0};
    return count;
}

}  // namespace

void Handheld::Vibrate() {
    Count().fetch_add(1, std::memory_order_relaxed);
}

int Handheld::vibrationCount() {
    return Count().load(std::memory_order_relaxed);
}

void Handheld::ResetVibrationCount() {
    Count().store(0, std::memory_order_relaxed);
}

}  // namespace engine
