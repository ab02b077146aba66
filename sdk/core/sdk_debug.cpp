/*
 * Sends texts the header's templates have made to the engine's log; the three Write functions
 * share Line(), so the tag and layout are set in one place.
 */
#include "sdk/core/sdk_debug.h"

#include <fmt/format.h>

#include "platform/core/log.h"

namespace SDK::Core {

std::string SDKDebug::Line(std::string_view message) {
    // The message is an argument and not the format, so braces inside it come out unchanged.
    return fmt::format("{0}: {1}", Tag, message);
}

void SDKDebug::WriteLog(std::string_view message) {
    engine::Debug::Log(Line(message));
}

void SDKDebug::WriteWarning(std::string_view message) {
    engine::Debug::LogWarning(Line(message));
}

void SDKDebug::WriteError(std::string_view message) {
    engine::Debug::LogError(Line(message));
}

void SDKDebug::LogException(const std::exception& exception) {
    engine::Debug::LogException(exception);
}

}  // namespace SDK::Core
