/*
 * Turns a check made over and over into one error per outage, by comparing the missing name with
 * the last one reported.
 */
#include "vehicle/missing_reference_log.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/type_name.h"

namespace vehicle {

bool MissingReferenceLog::AllPresent(const engine::Component& owner, std::string_view missing) {
    if (missing.empty()) {
        reported_ = {};
        return true;
    }
    // Compared by text, so a different missing name is logged at once.
    if (missing != reported_) {
        engine::Debug::LogError(fmt::format("{} on '{}' has no {}; it does nothing until it has one",
                                            engine::TypeName(typeid(owner)), owner.name(), missing));
        reported_ = missing;
    }
    return false;
}

}  // namespace vehicle
