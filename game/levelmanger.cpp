/*
 * Sets up a play scene in one pass of Start and finishes the job in a coroutine after the opening
 * wait. The level number comes from Levels::levelnum and is checked first, because the later steps
 * index the level's objects by it. LevelPlacement supplies the layout as plain data, PoseOf
 * resolves each entry against the scene's reference objects, and Place applies the result.
 * Steering is disabled in Start and enabled again by the coroutine, so those two calls belong
 * together.
 */
#include "game/levelmanger.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "game/level_placement.h"
#include "game/levels.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/scene.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"
#include "platform/scene/reflection.h"
#include "platform/scene/scene_manager.h"
#include "vehicle/veh_car_controller.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using LevelPlacement::Placement;

// Used when the scene data leaves both limits at 0. The names are compared exactly, so a play
// scene under a new name falls through to 1-20.
std::pair<int, int> RangeOfScene(const std::string& scene) {
    if (scene == "gameplay") return {1, 10};
    if (scene == "gameplay1") return {11, 20};
    return {LevelPlacement::kFirstLevel, LevelPlacement::kLastLevel};
}

// Relies on the bus carrying a VehCarController: the component found is dereferenced as it stands.
vehicle::VehCarController& CarOf(const Ref<GameObject>& bus) {
    auto controller = bus->GetComponent<vehicle::VehCarController>();
    return *controller;
}

}  // namespace

void levelmanger::Start() {
    const int level = Levels::levelnum();
    if (!CheckLevel(level)) return;
    // The routine begins with a wait, so its hand-over comes after the set-up below. That wait
    // counts game time, which is why the time scale goes back to 1 here: at a scale of 0 the
    // controls would not arrive.
    StartCoroutine(EnableControlsAfterDelay());
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    CarOf(player).disablesteering();
    // CheckLevel has established that 1 <= level <= levels.size(), so level 1 takes index 0 and
    // level 20 index 19.
    levels[static_cast<std::size_t>(level - 1)]->SetActive(true);
    engine::Debug::Log("Levels.levelnum\xEF\xBC\x9A" + engine::text::FormatInt(level));
    // Levels 1-3 run without traffic; it is set either way, whatever state the scene was saved in.
    traffic->SetActive(level > 3);
    levelmanage();
    ShowColour();
}

bool levelmanger::CheckLevel(int level) {
    // Both limits must be 0 for the scene's name to decide. With firstLevel 0 and lastLevel 10 the
    // range is 0-10, and level 0 is still refused by `known`.
    const auto [first, last] = firstLevel == 0 && lastLevel == 0 ? RangeOfScene(gameObject().scene().name())
                                                                 : std::pair{firstLevel, lastLevel};
    const bool known = level >= LevelPlacement::kFirstLevel && level <= LevelPlacement::kLastLevel;
    // The size is tested apart from the range because the list is scene data: with 8 entries,
    // level 9 is refused even in a scene that serves 1-10.
    if (known && level >= first && level <= last && static_cast<std::size_t>(level) <= levels.size())
        return true;
    engine::Debug::LogError("levelmanger: level " + engine::text::FormatInt(level) +
                            " is not one of the levels " + engine::text::FormatInt(first) + "-" +
                            engine::text::FormatInt(last) + " that this scene sets up; back to Main");
    engine::SceneManager::LoadScene("Main");
    // Makes Start return before it starts the coroutine or touches an object, so nothing is half
    // set up while "Main" loads.
    return false;
}

// Also registered as a callable method, so it can run without CheckLevel before it. It therefore
// reads the level itself and repeats the 1-20 test, without which LayoutOf would throw.
void levelmanger::levelmanage() {
    const int level = Levels::levelnum();
    if (level >= LevelPlacement::kFirstLevel && level <= LevelPlacement::kLastLevel) {
        (level <= 10 ? offraod : city)->Play();
        Place(LevelPlacement::LayoutOf(level));
    }
    // Comes after Place, so a bus that starts inactive appears already at its spot.
    player->SetActive(true);
}

// Tries the alternatives of the variant in turn; Unmoved matches none of them and ends at nullopt.
// A new alternative without a branch here would also count as "not moved".
std::optional<levelmanger::Pose> levelmanger::PoseOf(const Placement& placement) const {
    const auto copyOf = [](const Ref<GameObject>& reference) {
        // The pose is read once, at the time of the call; the placed object does not follow the
        // reference afterwards.
        const engine::Transform& spot = reference->transform();
        return Pose{spot.position(), spot.rotation()};
    };
    if (const auto* spot = std::get_if<LevelPlacement::Spot>(&placement))
        return Pose{spot->position, engine::Quaternion::Euler(0.0f, spot->yaw, 0.0f)};
    // `at` throws std::out_of_range when the scene lists too few spots. Level 5 copies entry 4, so
    // five entries are needed although no level copies entry 3.
    if (const auto* copy = std::get_if<LevelPlacement::CopyLevelPos>(&placement))
        return copyOf(levelPos.at(static_cast<std::size_t>(copy->index)));
    if (const auto* marker = std::get_if<LevelPlacement::Marker>(&placement)) {
        // Must stay in the order of the Marker enumerators, whose values are the indices:
        // Marker::level05_p1 is 2 and picks the third entry.
        const std::array markers{level01_p1, level01_p2, level05_p1, level05_p2};
        return copyOf(markers[static_cast<std::size_t>(*marker)]);
    }
    return std::nullopt;
}

void levelmanger::Place(const LevelPlacement::Layout& layout) {
    const auto put = [this](const Placement& placement, const Ref<GameObject>& object) {
        if (const std::optional<Pose> pose = PoseOf(placement))
            object->transform().SetPositionAndRotation(pose->position, pose->rotation);
    };
    put(layout.bus, player);
    // The camera rig gets the same placement as the bus, so the two start together when the rig is
    // shown after the wait.
    put(layout.bus, vehcam);
    const std::array passengers{passenger1, passenger2, passenger3, passenger4};
    for (std::size_t i = 0; i < passengers.size(); ++i) put(layout.passengers[i], passengers[i]);
    const std::array seated{sittingp1, sittingp2, sittingp3, sittingp4};
    for (std::size_t i = 0; i < seated.size(); ++i) {
        // Level 5 has the pattern {false, false, true, true}: sittingp3 and sittingp4 are shown,
        // the other two stay as the scene has them.
        if (layout.seated[i]) seated[i]->SetActive(true);
    }
}

void levelmanger::ShowColour() {
    // With nothing stored the default 0 falls outside 1-3, and the bus keeps the look it has in
    // the scene.
    const int colour = engine::PlayerPrefs::GetInt("color", 0);
    if (colour < 1 || colour > 3) return;
    // The row order carries the meaning of the stored number: row i belongs to colour i + 1.
    const std::array<std::array<Ref<GameObject>, 2>, 3> parts{{{red, red2}, {blue, blue2}, {white, white2}}};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Hides the other colours as well as showing the chosen one. For colour 2, row 0 hides
        // red, row 1 shows blue and row 2 hides white.
        for (const Ref<GameObject>& part : parts[i]) part->SetActive(static_cast<int>(i) + 1 == colour);
    }
}

engine::Routine levelmanger::EnableControlsAfterDelay() {
    co_await engine::WaitForSeconds{3.0f};
    // The driving camera goes on before the start camera goes off, so the view is not left without
    // one of them in between.
    vehcam->SetActive(true);
    control->SetActive(true);
    CarOf(player).enablesteering();
    startcam->SetActive(false);
    // Read again after the wait, since the routine is not handed the level. The two sounds below
    // belong to levels 2 and 12, and 5 and 15.
    const int level = Levels::levelnum();
    if (level == 2 || level == 12) station->Play();
    if (level == 5 || level == 15) drop->Play();
}

namespace {
using L = levelmanger;
// Ties names to members for the scene data. The strings have to match the names used there, so
// "offraod" keeps its spelling; renaming a member alone does not change them.
const auto registration = engine::RegisterComponent<levelmanger>("levelmanger")
                              .Field("firstLevel", &L::firstLevel)
                              .Field("lastLevel", &L::lastLevel)
                              .Field("levels", &L::levels)
                              .Field("levelPos", &L::levelPos)
                              .Field("level01_p1", &L::level01_p1)
                              .Field("level01_p2", &L::level01_p2)
                              .Field("level05_p1", &L::level05_p1)
                              .Field("level05_p2", &L::level05_p2)
                              .Field("traffic", &L::traffic)
                              .Field("player", &L::player)
                              .Field("red", &L::red)
                              .Field("red2", &L::red2)
                              .Field("blue", &L::blue)
                              .Field("blue2", &L::blue2)
                              .Field("white", &L::white)
                              .Field("white2", &L::white2)
                              .Field("passenger1", &L::passenger1)
                              .Field("passenger2", &L::passenger2)
                              .Field("passenger3", &L::passenger3)
                              .Field("passenger4", &L::passenger4)
                              .Field("sittingp1", &L::sittingp1)
                              .Field("sittingp2", &L::sittingp2)
                              .Field("sittingp3", &L::sittingp3)
                              .Field("sittingp4", &L::sittingp4)
                              .Field("startcam", &L::startcam)
                              .Field("control", &L::control)
                              .Field("vehcam", &L::vehcam)
                              .Field("offraod", &L::offraod)
                              .Field("city", &L::city)
                              .Field("station", &L::station)
                              .Field("drop", &L::drop)
                              .Method("levelmanage", &L::levelmanage);
}  // namespace

}  // namespace game
