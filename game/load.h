#pragma once
// load: the start menu of the scene "Main". At its start it sets full volume and normal time (the
// scene before may have left the game frozen), and after 1 s and 2 s of game time shows `play`
// and hides `loading`. Its buttons open the store pages of store_links.h: the game's own page,
// the maker's developer page and the two promoted games. Main thread only.

#include "game/store_links.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"

namespace game {

class load : public engine::MonoBehaviour {
  public:
    // Scene data
    engine::Ref<engine::GameObject> loading;  // the loading cover
    engine::Ref<engine::GameObject> play;     // the menu's content
    StorePages storePages;

    // Buttons
    void rateus();
    void more();
    void quorran();
    void velisto();

  protected:
    void Start() override;
};

}  // namespace game
