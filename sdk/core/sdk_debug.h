#pragma once
// SDKDebug: the SDK's one log. Every line is "SDKDebug: <message>" at information, warning or error
// level, so all SDK output can be filtered by its tag; exceptions go to the engine's log unprefixed.
// A message is any value, written as ValueText() writes it (a null C string is the empty text).
// Safe from any thread: the engine's log takes lines from all threads.

#include <exception>
#include <string>
#include <string_view>

#include "sdk/core/value_text.h"

namespace SDK::Core {

class SDKDebug {
  public:
    static constexpr std::string_view Tag = "SDKDebug";

    template <typename T>
    static void Log(const T& message) {
        WriteLog(ValueText(message));
    }
    template <typename T>
    static void LogWarning(const T& message) {
        WriteWarning(ValueText(message));
    }
    template <typename T>
    static void LogError(const T& message) {
        WriteError(ValueText(message));
    }
    static void LogException(const std::exception& exception);

  private:
    // The "{0}: {1}" line for a message text.
    static std::string Line(std::string_view message);
    static void WriteLog(std::string_view message);
    static void WriteWarning(std::string_view message);
    static void WriteError(std::string_view message);
};

}  // namespace SDK::Core
