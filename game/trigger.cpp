/*
 * Turns what the bus touches into hints or a failed level. Both failing paths, the zone and the
 * used-up hits, must win ClaimFail before they call Fail, which gives the immediate feedback and
 * starts the coroutine for the delayed panel and report. The hints need no claim and so still work
 * while the level is ending.
 */
#include "game/trigger.h"

#include "game/level_outcome.h"
#include "game/level_report.h"
#include "game/levels.h"
#include "platform/app/handheld.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/text.h"
#include "platform/core/time.h"
#include "platform/scene/reflection.h"
#include "sdk/runtime/sdk_manager.h"

namespace game {
namespace {

// Claim yields a value only to the caller that gets the level's end; the value itself is not
// needed here.
bool ClaimFail(const engine::Scene& scene) {
    return LevelOutcome::Claim(scene, LevelEnd::fail).has_value();
}

}  // namespace

void trigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& zone = other.gameObject();
    if (zone.CompareTag("park")) {
        park->SetActive(true);
        park1->SetActive(false);
    } else if (zone.CompareTag("text")) {
        // Destroying the zone makes its hint a one-time one. The coroutine that hides the text
        // runs on this component, so it does not depend on the zone.
        Destroy(zone);
        cubetext->SetEnabled(true);
        StartCoroutine(hideCubeTextRoutine());
    } else if (zone.CompareTag("hit1")) {
        // The claim comes before the zone is destroyed, so a refused claim leaves the zone in
        // place.
        if (!ClaimFail(gameObject().scene())) return;
        Destroy(zone);
        Fail("OHH NO...Be careful next time...");
    }
}

void trigger::OnTriggerExit(engine::Collider&) {
    park->SetActive(false);
    park1->SetActive(true);
}

void trigger::OnCollisionEnter(engine::Collision& collision) {
    if (collision.tag() != "hit") return;
    --hitsLeft;
    engine::Handheld::Vibrate();
    hittext->SetText(engine::text::FormatInt(hitsLeft));
    // The order matters: the claim is tried only at exactly 0, as a claim on an earlier contact
    // would end the level too soon. From 2, the contacts give 1, then 0 and the fail, then -1,
    // which only counts.
    if (hitsLeft != 0 || !ClaimFail(gameObject().scene())) return;
    engine::Handheld::Vibrate();
    Fail("OHH NO...Be carefull next time...");
}

// Does not check the claim itself, so a caller must hold it; otherwise the failure could be
// reported twice.
void trigger::Fail(const char* text) {
    crashh->Play();
    crash->SetActive(true);
    message->SetActive(true);
    fwtext->SetText(text);
    cantrol->SetActive(false);
    StartCoroutine(hitFailRoutine());
}

engine::Routine trigger::hideCubeTextRoutine() {
    co_await engine::WaitForSeconds{4.0f};
    cubetext->SetEnabled(false);
}

engine::Routine trigger::hitFailRoutine() {
    co_await engine::WaitForSeconds{5.0f};
    crash->SetActive(false);
    message->SetActive(false);
    levelfail->SetActive(true);
    SDK::Runtime::SDKManager::ShowBannerView(true);
    levelcomplete->SetActive(false);
    LevelReport::Failed(Levels::levelnum());
    engine::AudioListener::SetVolume(0.0f);
    // Freezing comes last because the 5 s wait runs on game time and would not finish at scale 0.
    engine::Time::SetTimeScale(0.0f);
}

namespace {
using T = trigger;
const auto registration = engine::RegisterComponent<trigger>("trigger")
                              .Field("levelcomplete", &T::levelcomplete)
                              .Field("levelfail", &T::levelfail)
                              .Field("cantrol", &T::cantrol)
                              .Field("crash", &T::crash)
                              .Field("crashh", &T::crashh)
                              .Field("message", &T::message)
                              .Field("fwtext", &T::fwtext)
                              .Field("park", &T::park)
                              .Field("park1", &T::park1)
                              .Field("hittext", &T::hittext)
                              .Field("cubetext", &T::cubetext)
                              .Field("hitsLeft", &T::hitsLeft);
}  // namespace

}  // namespace game
