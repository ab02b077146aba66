#pragma once
// What the game and the SDK may know about the device: its model, its operating system and a stable
// identifier for this application on it (see device_identifier.h). Read from the machine at first
// use; tests replace the values with Override, which stands until the engine is reset. Safe to call
// from any thread.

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
};

}  // namespace engine
