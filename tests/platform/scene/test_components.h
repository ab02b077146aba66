#pragma once
// Components for the scene tests: Probe carries one field of every kind the loader converts,
// Recorder writes its lifecycle and bound calls to a journal, Clickable stands in for a button.

#include <array>
#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/mono_behaviour.h"
#include "platform/scene/persistent_event.h"
#include "platform/scene/resources.h"

namespace scene_test {

std::vector<std::string>& Journal();

ENGINE_ENUM(Mode, int, Slow, Fast, Reverse);

struct Curve {
    float extremum = 1.0f;
    float stiffness = 1.0f;
};

class Clickable : public engine::MonoBehaviour {
  public:
    engine::PersistentEvent<> onClick;
    void Press() { onClick.Invoke(); }
};

class Recorder : public engine::MonoBehaviour {
  public:
    bool persistent = false;
    std::string lookFor;  // Awake notes whether GameObject::Find sees this path

    void Take(int value) { Note("Take " + std::to_string(value)); }
    void TakeFloat(float value) { Note("TakeFloat " + std::to_string(value)); }
    void TakeText(const std::string& value) { Note("TakeText " + value); }
    void TakeObject(engine::GameObject* value) { Note("TakeObject " + (value ? value->name() : "null")); }
    void Poke() { Note("Poke"); }
    void Fail() { throw std::runtime_error("bound call failed"); }

  protected:
    void Awake() override;
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const std::string& what) { Journal().push_back(name() + " " + what); }
};

class Probe : public engine::MonoBehaviour {
  public:
    int count = 0;
    float speed = 0.0f;
    double ratio = 0.0;
    bool flag = false;
    std::string label;
    Mode mode = Mode::Slow;
    engine::Vector2 offset;
    engine::Vector3 at;
    engine::Quaternion turn;
    engine::Color tint;
    Curve curve;
    std::array<int, 2> pair{};
    std::vector<int> levels;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> where;
    engine::Ref<Recorder> partner;
    engine::Ref<engine::Component> anyComponent;
    std::vector<engine::Ref<Clickable>> buttons;
    engine::Ref<engine::TextAsset> note;
    engine::PersistentEvent<float> changed;

    int doubled = 0;
    void SetDoubled(int value) { doubled = 2 * value; }
    // A struct behind a getter and setter, starting from values unlike the struct's defaults.
    Curve grip() const { return grip_; }
    void SetGrip(const Curve& value) { grip_ = value; }

  private:
    Curve grip_{0.5f, 3.0f};
};

}  // namespace scene_test
