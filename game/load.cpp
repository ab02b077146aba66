/*
 * Opens a menu screen and answers its store buttons. Start leaves the change from `loading` to
 * `play` to the MenuFlow routine that Levels also uses, and the button methods pass an address
 * from StoreLinks to OpenURL.
 */
#include "game/load.h"

#include "game/menu_flow.h"
#include "platform/app/application.h"
#include "platform/scene/reflection.h"

namespace game {

void load::Start() {
    // Comes first because the routine's waits run on game time, which stands still at a time scale
    // of 0.
    MenuFlow::OpenAtFullSpeed();
    StartCoroutine(MenuFlow::ShowPlayAfterLoading(play, loading));
}

void load::rateus() {
    engine::Application::OpenURL(StoreLinks::RateUsUrl(storePages));
}

void load::more() {
    engine::Application::OpenURL(StoreLinks::MoreGamesUrl(storePages));
}

void load::quorran() {
    engine::Application::OpenURL(StoreLinks::QuorranUrl(storePages));
}

void load::velisto() {
    engine::Application::OpenURL(StoreLinks::VelistoUrl(storePages));
}

namespace {
const auto registration = engine::RegisterComponent<load>("load")
                              .Field("loading", &load::loading)
                              .Field("play", &load::play)
                              .Field("storePages", &load::storePages)
                              .Method("rateus", &load::rateus)
                              .Method("more", &load::more)
                              .Method("quorran", &load::quorran)
                              .Method("velisto", &load::velisto);
}  // namespace

}  // namespace game
