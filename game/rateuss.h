#pragma once
// Rateuss: the rate panel of the scene "Main"; its button opens the game's own store page
// (store_links.h). Main thread only.

#include "game/store_links.h"
#include "platform/core/mono_behaviour.h"

namespace game {

class Rateuss : public engine::MonoBehaviour {
  public:
    StorePages storePages;

    void rateus();
};

}  // namespace game
