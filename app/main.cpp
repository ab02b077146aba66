// busgame: boots the engine and runs the frame loop.
#include <cstdio>

#include "platform/core/log.h"

int main() {
    engine::Debug::Log("busgame: engine skeleton, nothing to run yet");
    return 0;
}
