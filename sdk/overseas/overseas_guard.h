#pragma once
// How the overseas adapter contains a failed Java call sequence: the error line
// "<operation><separator><message>" and false, so the caller can count it as the format's failure.

#include <exception>
#include <string_view>

#include <fmt/format.h>

#include "sdk/core/sdk_debug.h"

namespace SDK::QOverseas::detail {

template <class F>
bool Guarded(std::string_view operation, std::string_view separator, F&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Core::SDKDebug::LogError(fmt::format("{0}{1}{2}", operation, separator, error.what()));
    }
    return false;
}

}  // namespace SDK::QOverseas::detail
