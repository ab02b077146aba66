#pragma once
// The game's ad components that keep their place in the scenes but do nothing: the ads go through
// the SDK's facade instead. Startapinit::startapshow is there for a scene's control to be bound to.

#include "platform/core/mono_behaviour.h"

namespace game {

class loadads : public engine::MonoBehaviour {};

class removeadd : public engine::MonoBehaviour {};

class Startapinit : public engine::MonoBehaviour {
  public:
    void startapshow() {}
};

class StartAppBackPlugin : public engine::MonoBehaviour {};

}  // namespace game
