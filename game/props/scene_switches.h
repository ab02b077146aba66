#pragma once
// Switches that show scene objects: `enable` shows `obj` when it starts; `Cubeon` shows `cube1`
// and `Cubeobjon` shows `cube1` and then hides `obj` when the bus enters their trigger zone. The
// bus is a collider whose own object, or whose rigid body's object, is tagged "bus" (the bus
// carries the tag on its root, with the rigid body, and its colliders on child objects). Other
// objects entering change nothing; entering again repeats the same switch.

#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"

namespace game {

class enable : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::GameObject> obj;

  protected:
    void Start() override;
};

class Cubeon : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::GameObject> cube1;

    void OnTriggerEnter(engine::Collider& other) override;
};

class Cubeobjon : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::GameObject> cube1;
    engine::Ref<engine::GameObject> obj;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
