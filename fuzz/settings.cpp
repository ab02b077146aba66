// The SDK's settings asset: the input is its text.
#include <string_view>

#include "sdk/core/sdk_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const SDK::Core::SDKSettingsParseResult parsed = SDK::Core::SDKSettings::Parse(text, "FuzzInput.json");
    if (parsed.settings == nullptr && parsed.error.empty()) __builtin_trap();  // a refusal names its reason
    return 0;
}
