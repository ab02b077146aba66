#pragma once
// Components that scenes attach to props and that have no behaviour of their own (`particle`,
// `Particlon`, `SplineMove`): they exist so that the scene data naming them loads.

#include "platform/core/mono_behaviour.h"

namespace game {

class particle : public engine::MonoBehaviour {};
class Particlon : public engine::MonoBehaviour {};
class SplineMove : public engine::MonoBehaviour {};

}  // namespace game
