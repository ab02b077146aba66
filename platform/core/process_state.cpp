#include "platform/core/process_state.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/log.h"

namespace engine {
namespace {

// States may be made on any thread (a shared one at its first use), so enrolment takes a lock.
struct Enrolment {
    std::mutex mutex;
    std::vector<EnrolledState*> states;
};

// Never destroyed: a never-destroyed state may be made, by another thread, while the process exits.
union EnrolmentStorage {
    EnrolmentStorage() : enrolment() {}
    ~EnrolmentStorage() {}
    Enrolment enrolment;
};

Enrolment& Enrolled() {
    static EnrolmentStorage storage;
    return storage.enrolment;
}

}  // namespace

EnrolledState::EnrolledState(std::string name) : name_(std::move(name)) {
    Enrolment& enrolment = Enrolled();
    std::lock_guard lock(enrolment.mutex);
    enrolment.states.push_back(this);
}

EnrolledState::~EnrolledState() {
    Enrolment& enrolment = Enrolled();
    std::lock_guard lock(enrolment.mutex);
    std::erase(enrolment.states, this);
}

void detail::ResetProcessStates() {
    std::vector<EnrolledState*> states;
    {
        Enrolment& enrolment = Enrolled();
        std::lock_guard lock(enrolment.mutex);
        states = enrolment.states;
    }
    // A state first made while these run is fresh already.
    for (EnrolledState* state : states) {
        try {
            state->MakeFresh();
        } catch (const std::exception& e) {
            Debug::LogException(e, "reset of " + state->name());
        } catch (...) {
            Debug::LogError("reset of " + state->name() + ": unknown exception");
        }
    }
}

}  // namespace engine
