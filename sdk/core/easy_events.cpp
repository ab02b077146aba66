#include "sdk/core/easy_events.h"

#include "platform/core/process_state.h"

namespace SDK::Core {

// No events after an engine reset.
EasyEvents& EasyEvents::mGlobalEvents() {
    static engine::ProcessState<EasyEvents> global("EasyEvents");
    return *global;
}

}  // namespace SDK::Core
