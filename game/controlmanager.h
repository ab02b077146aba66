#pragma once
// Controlmanager: the operations of a play scene's pause panel and level-end panels, bound to their
// buttons in the scene data: pause and resume, restart, next level and home. The country panels
// use Restart() and Next() (scene "gameplay"), the city ones Restart2() and Next2() ("gameplay1").
//
// Next at the last level of a set (10 or 20) goes back to "Main"; otherwise it unlocks the level
// after the current one (again: the level-complete routine already did), raises the current level
// and loads the play scene. N below is Levels::levelnum. Every load replaces this scene, a plain
// one at the end of the frame, an asynchronous one when it is loaded. Pause holds the bus by
// freezing time: the game state stays as it is.
//
// `player` is looked up by the tag "bus" every frame while it is not set (or gone); until then
// Pause and Resume stop with an error in the log.

#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"

namespace game {

class Controlmanager : public engine::MonoBehaviour {
  public:
    engine::Ref<engine::GameObject> Pausepanel;
    engine::Ref<engine::GameObject> loding;  // the loading cover shown while a scene loads
    engine::Ref<engine::GameObject> player;  // the bus, with its car controller

    void Pause();     // controller off, silence, time scale 0
    void Resume();    // controller on, time scale 1, volume 1, pause panel hidden
    void Restart();   // report level N started, reload "gameplay", interstitial, banner hidden
    void Restart2();  // reload "gameplay1", report level N started (no ad calls)
    void Next();      // the next country level (reports it started, hides the banner)
    void Next2();     // the next city level
    void Home();      // "Main", interstitial, banner hidden

  protected:
    void Update() override;

  private:
    void NextLevel(bool country);
};

}  // namespace game
