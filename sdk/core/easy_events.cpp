#include "sdk/core/easy_events.h"

namespace SDK::Core {

EasyEvents& EasyEvents::mGlobalEvents() {
    static EasyEvents global;
    return global;
}

}  // namespace SDK::Core
