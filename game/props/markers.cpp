/*
 * Only registers the empty types; the quoted names are the link to scene data and must keep its
 * spelling.
 */
#include "game/props/markers.h"

#include "platform/scene/reflection.h"

namespace game {
namespace {
const auto particleType = engine::RegisterComponent<particle>("particle");
const auto particlonType = engine::RegisterComponent<Particlon>("Particlon");
const auto splineMoveType = engine::RegisterComponent<SplineMove>("SplineMove");
}  // namespace
}  // namespace game
