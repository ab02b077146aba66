#pragma once
// Setting<T>: one field of a settings record (SDKSettings, AppTrackEvent) that is its own
// read-only property. `Setting<int> RetryDelay{3};` declares the field with its default, and
// everyone reads it as `settings.RetryDelay()`; it is written only by the asset reader (the scene
// field reader, through the FieldTraits specialisation in sdk_settings.cpp) and by SDKSettings
// itself (the remote overrides). Main thread only, as the settings are.

#include <utility>

namespace engine {
template <class T>
struct FieldTraits;
}  // namespace engine

namespace SDK::Core {

class SDKSettings;

template <class T>
class Setting {
  public:
    Setting() = default;
    explicit Setting(T value) : value_(std::move(value)) {}

    const T& operator()() const { return value_; }

  private:
    friend class SDKSettings;
    friend struct engine::FieldTraits<Setting>;

    T value_{};
};

}  // namespace SDK::Core
