// VehCarController: start-up, the order of the per-frame and per-physics-step work, and the
// engine's start and stop.

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/time.h"
#include "platform/scene/reflection.h"
#include "vehicle/veh_car_controller.h"
#include "vehicle/veh_create_audio_source.h"
#include "vehicle/veh_mobile_buttons.h"

namespace vehicle {

using engine::GameObject;
using engine::Time;

// Can only clear AIController: the flag survives if the driver type is registered and present on
// this object. Update later relies on it to skip the player's input.
void VehCarController::Awake() {
    // The AI driver lives outside this subsystem; it is known here only by its registered name.
    const engine::TypeBinding* ai = engine::ComponentRegistry::Find("VehAICarController");
    if (ai == nullptr || ai->FindOn(gameObject()) == nullptr) AIController = false;
}

// The order matters in places: buttons are found before the brake pedal's position is read, and
// the engine is started last, once the rest is set up.
void VehCarController::Start() {
    rigid = GetComponent<engine::Rigidbody>();
    // This is a global setting: physics runs 50 steps per second for the whole scene, not just
    // this car.
    Time::SetFixedDeltaTime(0.02f);
    if (rigid) rigid->SetMaxAngularVelocity(5.0f);

    allWheelColliders.clear();
    for (engine::WheelCollider* wheel : GetComponentsInChildren<engine::WheelCollider>()) {
        allWheelColliders.emplace_back(wheel);
    }
    // One entry per extra rear wheel, so both lists share the same index.
    extraWheelRotation.assign(ExtraRearWheelsCollider.size(), 0.0f);
    orgSteerAngle = steerAngle;

    grassPhysicsMaterial = LoadGrassPhysicsMaterial();
    sandPhysicsMaterial = LoadSandPhysicsMaterial();

    // Two empty holders are attached at the car's origin, so whatever is put under them moves with
    // the car.
    for (auto [holder, name] : {std::pair{&allAudioSources, "All Audio Sources"},
                                std::pair{&allContactParticles, "All Contact Particles"}}) {
        GameObject& created = GameObject::Create(name);
        created.transform().SetParent(&transform(), false);
        created.transform().SetLocalPosition(engine::Vector3::zero);
        *holder = created;
    }

    if (dashBoard) DashboardInit();
    if (autoFindButtons && mobileController) FindMobileButtons();
    CreateLoopingSounds();
    // OnGUI needs this original position to bring the pedal back after tilt mode has moved it.
    if (mobileController) {
        if (VehButtonInput* pedal = Button(ButtonRole::Brake))
            defBrakePedalPosition = pedal->transform().position();
    }
    SteeringWheelInit();
    SmokeInit();
    if (useDamage) DamageInit();
    if (runEngineAtAwake) KillOrStartEngine();
}

// Fills only the slots of the selected button kind, the same ones that Button reads. Without a
// panel in the scene, all slots keep what they had.
void VehCarController::FindMobileButtons() {
    const auto panel = engine::Object::FindObjectOfType<VehMobileButtons>();
    if (!panel) return;
    const bool ngui = _mobileControllerType == MobileGUIType::NGUIController;
    auto take = [&](const Ref<GameObject>& button, Ref<VehNGUIController>& nguiSlot,
                    Ref<VehUIController>& uiSlot) {
        // An empty panel entry leaves the slot as it was instead of clearing it.
        if (!button) return;
        if (ngui) {
            nguiSlot = button->GetComponent<VehNGUIController>();
        } else {
            uiSlot = button->GetComponent<VehUIController>();
        }
    };
    take(panel->gasButton, gasPedal, gasPedalUI);
    take(panel->brakeButton, brakePedal, brakePedalUI);
    take(panel->leftButton, leftArrow, leftArrowUI);
    take(panel->rightButton, rightArrow, rightArrowUI);
    take(panel->handbrakeButton, handbrakeGui, handbrakeUI);
    take(panel->boostButton, boostGui, boostUI);
}

// Hides the two button kinds from the callers. The result is null when the slot is empty, and each
// caller decides whether that matters. The cast gives both branches a common pointer type.
VehButtonInput* VehCarController::Button(ButtonRole role) const {
    const bool ngui = _mobileControllerType == MobileGUIType::NGUIController;
    switch (role) {
        case ButtonRole::Gas:
            return ngui ? static_cast<VehButtonInput*>(gasPedal.get()) : gasPedalUI.get();
        case ButtonRole::Brake:
            return ngui ? static_cast<VehButtonInput*>(brakePedal.get()) : brakePedalUI.get();
        case ButtonRole::Left:
            return ngui ? static_cast<VehButtonInput*>(leftArrow.get()) : leftArrowUI.get();
        case ButtonRole::Right:
            return ngui ? static_cast<VehButtonInput*>(rightArrow.get()) : rightArrowUI.get();
        case ButtonRole::Handbrake:
            return ngui ? static_cast<VehButtonInput*>(handbrakeGui.get()) : handbrakeUI.get();
        case ButtonRole::Boost:
            return ngui ? static_cast<VehButtonInput*>(boostGui.get()) : boostUI.get();
    }
    return nullptr;
}

// Input comes first, so steering and the later steps work with this frame's values. With
// AIController set, neither player input step runs, but steering, lights and reset still do.
void VehCarController::Update() {
    if (canControl) {
        if (mobileController && !AIController) {
            MobileButtonControlling();
            GyroSteering();
            if (steeringWheelControl) SteeringWheelControlling();
        }
        if (!mobileController && !AIController) KeyboardControlling();
        SteerFrontWheels();
        Lights();
        ResetCar();
    } else {
        // Losing control releases both pedals and sets boost to its neutral factor of 1;
        // steerInput and handbrakeInput are not touched here.
        gasInput = 0.0f;
        brakeInput = 0.0f;
        boostInput = 1.0f;
    }

    // These run with or without control, so a car the player has left still shifts gear and makes
    // sound.
    GearBox();
    WheelAlign();
    if (skidSound) GroundPhysicsMaterial();
    WheelCamber();
    Sounds();
    if (useDamage) Repair();
    if (chassis) Chassis();
    if (dashBoard && canControl) Dashboard();
}

// Runs on the fixed physics step, so it may run several times or not at all between two frames,
// using the inputs Update last wrote.
void VehCarController::FixedUpdate() {
    Engine();
    Braking();
    Differential();
    AntiRollBars();
    WheelParticles();
}

void VehCarController::KillOrStartEngine() {
    // A start takes two seconds, and requests during that time are ignored, so two starts never
    // overlap. Stopping takes effect at once.
    if (engineStarting) return;
    if (engineRunning) {
        engineRunning = false;
    } else {
        StartCoroutine(StartEngine());
    }
}

// The sound begins at 0 s, the engine runs from 1 s, and engineStarting clears at 2 s. Between 1 s
// and 2 s the engine runs but cannot yet be switched off.
engine::Routine VehCarController::StartEngine() {
    engineRunning = false;
    engineStarting = true;
    // The last three arguments mean no loop, play now, and remove when finished, so
    // engineStartSound outlives its object.
    engineStartSound = VehCreateAudioSource::NewAudioSource(gameObject(), "Engine Start AudioSource", 5.0f,
                                                            1.0f, engineStartClip, false, true, true);
    co_await engine::WaitForSeconds{1.0f};
    engineRunning = true;
    co_await engine::WaitForSeconds{1.0f};
    engineStarting = false;
}

}  // namespace vehicle
