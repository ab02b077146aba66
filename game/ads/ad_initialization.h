#pragma once
// AdInitialization: puts the time scale back to 1 when it wakes, so that a scene that carries it
// starts running even when the scene before it (a level-end screen) froze time. Its func1 to func6
// do nothing; they are there for the scene's controls to be bound to.

#include "platform/core/mono_behaviour.h"

namespace game {

class AdInitialization : public engine::MonoBehaviour {
  public:
    void func1() {}
    void func2() {}
    void func3() {}
    void func4() {}
    void func5() {}
    void func6() {}

  protected:
    void Awake() override;
};

}  // namespace game
