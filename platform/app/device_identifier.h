#pragma once
// A per-application device identifier derived from the machine's id, the way systemd derives
// application-specific ids: HMAC-SHA256 keyed by the machine id over the application identifier,
// cut to 128 bits and written as 32 lower-case hex digits. The machine id itself never leaves here,
// and two applications on one machine get ids that cannot be linked.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The 32 hex digits of a machine-id file (systemd's format, an optional trailing newline), or
// nothing when the file is missing or holds anything else.
std::optional<std::string> ReadMachineId(const std::string& path);

std::string DeriveDeviceIdentifier(std::string_view machineId, std::string_view applicationIdentifier);

}  // namespace engine
