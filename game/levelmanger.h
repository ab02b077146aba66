#pragma once
// levelmanger: the level set-up of a play scene. When the scene starts it reads the current level
// N (Levels::levelnum), turns on that level's objects (`levels`, index N-1), places the bus, the
// driving camera rig and the passengers at the level's spots (level_placement.h), shows the seated
// passengers the level begins with, plays the ambience (country for 1-10, city for 11-20), dresses
// the bus in the colour stored under "color" (1 red, 2 blue, 3 white; anything else changes
// nothing) and keeps the on-screen steering wheel off for the first 3 s of game time, while the
// start camera shows the level; then it shows the driving camera and controls and hands over.
//
// A play scene serves a range of levels: `firstLevel`-`lastLevel` as the scene data gives them, or,
// when both are left at 0, by the scene's name: 1-10 for "gameplay", 11-20 for "gameplay1", 1-20
// for any other. A current level outside 1-20, outside that range or without an entry in `levels`
// (0 when a play scene is entered without the menu) sets nothing up: it is logged as an error and
// the player is sent back to "Main", so nothing indexes past the per-level objects.

#include <optional>
#include <vector>

#include "game/level_placement.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/ref.h"

namespace game {

class levelmanger : public engine::MonoBehaviour {
  public:
    template <class T>
    using Ref = engine::Ref<T>;

    // The levels this scene serves; 0 and 0 for "by the scene's name"
    int firstLevel = 0;
    int lastLevel = 0;

    std::vector<Ref<engine::GameObject>> levels;    // index N-1 for level N
    std::vector<Ref<engine::GameObject>> levelPos;  // spots copied for levels 1, 2, 3 and 5 (0, 1, 2, 4)
    Ref<engine::GameObject> level01_p1, level01_p2, level05_p1, level05_p2;
    Ref<engine::GameObject> traffic;
    Ref<engine::GameObject> player;  // the bus, with its car controller
    Ref<engine::GameObject> red, red2, blue, blue2, white, white2;
    Ref<engine::GameObject> passenger1, passenger2, passenger3, passenger4;
    Ref<engine::GameObject> sittingp1, sittingp2, sittingp3, sittingp4;
    Ref<engine::GameObject> startcam;
    Ref<engine::GameObject> control;
    Ref<engine::GameObject> vehcam;
    Ref<engine::AudioSource> offraod, city, station, drop;

    // Places everything for the current level; with a level outside 1-20 only shows the bus.
    void levelmanage();

  protected:
    void Start() override;

  private:
    struct Pose {
        engine::Vector3 position;
        engine::Quaternion rotation;
    };

    // Whether the current level is one this scene can set up; logs and leaves for "Main" if not.
    bool CheckLevel(int level);
    // Where a placement puts its object; none for "not moved".
    std::optional<Pose> PoseOf(const LevelPlacement::Placement& placement) const;
    void Place(const LevelPlacement::Layout& layout);
    void ShowColour();
    engine::Routine EnableControlsAfterDelay();
};

}  // namespace game
