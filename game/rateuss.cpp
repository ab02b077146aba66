/*
 * Builds the address from `storePages` on each press and opens it; the method is registered by
 * name so that the scene's button can reach it.
 */
#include "game/rateuss.h"

#include "platform/app/application.h"
#include "platform/scene/reflection.h"

namespace game {

void Rateuss::rateus() {
    engine::Application::OpenURL(StoreLinks::RateUsUrl(storePages));
}

namespace {
const auto registration = engine::RegisterComponent<Rateuss>("Rateuss")
                              .Field("storePages", &Rateuss::storePages)
                              .Method("rateus", &Rateuss::rateus);
}  // namespace

}  // namespace game
