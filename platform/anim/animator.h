#pragma once
// Animator: the parameters a state machine would read (bool, float, int and trigger), set by
// scripts ("walk", "Buss", "needle"). There is no state machine headless: a parameter is made by
// its first Set (so scene data needs no controller asset), a trigger stays set until ResetTrigger,
// and every Set is written to a journal the tests read, in call order, with the object's path.
// Get of a parameter never set is false/0. `speed` and the enabled flag are kept for the window.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/behaviour.h"

namespace engine {

class Animator final : public Behaviour {
  public:
    struct Trigger {
        bool set = false;
        friend bool operator==(Trigger, Trigger) = default;
    };
    using Value = std::variant<bool, float, int, Trigger>;

    // One Set call: which animator (its object's path), which parameter, the value given.
    struct JournalEntry {
        std::string path;
        std::string parameter;
        Value value;
    };

    Animator() = default;
    Animator(const Animator&) = default;

    // Parameters
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    int GetInteger(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return parameters_.contains(name); }

    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // The journal of every animator since the last Clear (an engine reset clears it too)
    static const std::vector<JournalEntry>& Journal();
    static void ClearJournal();

  private:
    void Set(std::string_view name, Value value);
    template <class T>
    T Get(std::string_view name) const;

    std::map<std::string, Value, std::less<>> parameters_;
    float speed_ = 1.0f;
};

}  // namespace engine
