/*
 * Collects three descriptive strings from Linux system files and uname, and caches them together
 * in a locked, process-wide state. The first accessor called fills the cache and later ones copy
 * from it. Override writes to the same slot, so when it comes first the machine isn't read at all.
 */
#include "platform/app/system_info.h"

#include <sys/utsname.h>

#include <fstream>
#include <optional>
#include <string_view>

#include "platform/app/application.h"
#include "platform/app/device_identifier.h"
#include "platform/core/process_state.h"

namespace engine {
namespace {

// The machine's values, read at first use; read again after an engine reset.
struct InfoState {
    // Empty until the first read or an Override.
    std::optional<SystemInfoValues> values;
};

SharedProcessState<InfoState>::Locked State() {
    static SharedProcessState<InfoState> state("SystemInfo");
    return state.Lock();
}

// A file that is missing or can't be read gives an empty string, the same as an empty first line.
std::string FirstLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// "Product (Vendor)" from the firmware tables, as desktop players report it; "PC" without them.
std::string ReadDeviceModel() {
    const auto product = FirstLine("/sys/class/dmi/id/product_name");
    const auto vendor = FirstLine("/sys/class/dmi/id/sys_vendor");
    // A vendor without a product isn't reported.
    if (product.empty()) return "PC";
    return vendor.empty() ? product : product + " (" + vendor + ")";
}

std::string PrettyDistributionName() {
    std::ifstream file("/etc/os-release");
    constexpr std::string_view key = "PRETTY_NAME=";
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(key)) continue;
        auto value = line.substr(key.size());
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one, which would make size() - 2 wrap around.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

// "Linux 6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm) 64bit"
std::string ReadOperatingSystem() {
    utsname names{};
    std::string text = uname(&names) == 0 ? std::string(names.sysname) + " " + names.release : "Linux";
    if (const auto distribution = PrettyDistributionName(); !distribution.empty()) text += " " + distribution;
    // The pointer size is that of this build, so a 32-bit program on a 64-bit kernel reports
    // 32bit.
    text += sizeof(void*) == 8 ? " 64bit" : " 32bit";
    return text;
}

std::string ReadDeviceIdentifier() {
    // The first file that yields an id wins; the second is only a fallback.
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        if (const auto machineId = ReadMachineId(path))
            return DeriveDeviceIdentifier(*machineId, Application::identifier());
    }
    return SystemInfo::unsupportedIdentifier;
}

// The reference points into the locked state. Accessors copy the field in the same expression that
// holds the lock, which is released only after the returned string has been made.
const SystemInfoValues& Values(InfoState& state) {
    if (!state.values)
        state.values = SystemInfoValues{ReadDeviceModel(), ReadOperatingSystem(), ReadDeviceIdentifier()};
    return *state.values;
}

}  // namespace

std::string SystemInfo::deviceModel() {
    return Values(*State()).deviceModel;
}

std::string SystemInfo::operatingSystem() {
    return Values(*State()).operatingSystem;
}

std::string SystemInfo::deviceUniqueIdentifier() {
    return Values(*State()).deviceUniqueIdentifier;
}

void SystemInfo::Override(SystemInfoValues values) {
    // Replaces all three values at once; a field left empty stays empty and isn't filled from the
    // machine.
    State()->values = std::move(values);
}

}  // namespace engine
