/*
 * Registers the float and int limited values as scene structs, so their limits and current value
 * load straight into the private members, past the setters and their clamping.
 */
#include "vehicle/limited_value.h"

#include <string>

#include "platform/scene/reflection.h"

namespace vehicle {

// The header befriends this struct by name; that is what permits the private member pointers
// below.
struct LimitedValueFields {
    template <class T>
    static engine::TypeRegistration<LimitedValue<T>> Register(std::string name) {
        return engine::RegisterStruct<LimitedValue<T>>(std::move(name))
            .Field("min", &LimitedValue<T>::min_)
            .Field("max", &LimitedValue<T>::max_)
            .Field("current", &LimitedValue<T>::current_);
    }
};

namespace {
const auto floatType = LimitedValueFields::Register<float>("LimitedFloat");
const auto intType = LimitedValueFields::Register<int>("LimitedInt");
}  // namespace

}  // namespace vehicle
