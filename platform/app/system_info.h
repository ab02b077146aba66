#pragma once
// What the game and the SDK may know about the device: its model, its operating system and a stable
// identifier for this application on it (see device_identifier.h). Read from the machine once, at
// first use; tests replace the values with Override. Safe to call from any thread.

#include <string>

namespace engine {

struct SystemInfoValues {
    std::string deviceModel;
    std::string operatingSystem;
    std::string deviceUniqueIdentifier;
};

class SystemInfo {
  public:
    // What deviceUniqueIdentifier gives on a machine without a usable machine id.
    static constexpr const char* unsupportedIdentifier = "n/a";

    static std::string deviceModel();
    static std::string operatingSystem();
    static std::string deviceUniqueIdentifier();

    static void Override(SystemInfoValues values);
    // Back to the machine's own values, read again at the next use.
    static void Reset();
};

}  // namespace engine
