/*
 * Registers the four empty components by name, so that scene data can still refer to them; only
 * Startapinit also exposes a method to bind.
 */
#include "game/ads/ad_placeholders.h"

#include "platform/scene/reflection.h"

namespace game {
namespace {

const auto loadadsType = engine::RegisterComponent<loadads>("loadads");
const auto removeaddType = engine::RegisterComponent<removeadd>("removeadd");
const auto startapinitType =
    engine::RegisterComponent<Startapinit>("Startapinit").Method("startapshow", &Startapinit::startapshow);
const auto startAppBackPluginType = engine::RegisterComponent<StartAppBackPlugin>("StartAppBackPlugin");

}  // namespace
}  // namespace game
