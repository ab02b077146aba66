#pragma once
// VehCarController: drives the bus. One per vehicle, on its root object beside the rigid body, with
// four wheel colliders (and optional extra rear ones) below it. Inputs flow one way: the input step
// (keyboard, on-screen buttons, tilt or the on-screen steering wheel; or another component when
// AIController is set) writes the input fields; the drive train turns them into wheel-collider
// commands each physics step; the physics moves the body; the effects (wheel models, lean, sounds,
// particles, lights, dents, dashboard) follow what the physics did. The game reaches the bus only
// through enablesteering/disablesteering and the component's enabled flag.
//
// The public fields are the component's tuning and state under their data names; defaults are the
// values a new component holds. The work is split by concern over veh_car_setup.cpp (start and the
// frame order), veh_car_input.cpp (input steps, steering wheel, GUI pass), veh_car_drive.cpp (engine,
// gears, torque, brakes, differential, anti-roll, ground), veh_car_effects.cpp (wheel models,
// chassis, sounds, particles, lights, flip reset), veh_car_damage.cpp and veh_car_dashboard.cpp.

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/anim/light.h"
#include "platform/anim/mesh_filter.h"
#include "platform/anim/particle_system.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/enum_names.h"
#include "platform/core/game_object.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/math/rect.h"
#include "platform/core/math/vector2.h"
#include "platform/core/math/vector3.h"
#include "platform/core/mono_behaviour.h"
#include "platform/physics/collision.h"
#include "platform/physics/physic_material.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/wheel_collider.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"
#include "vehicle/animation_curve.h"
#include "vehicle/ground_material.h"
#include "vehicle/veh_button_input.h"
#include "vehicle/veh_dashboard_inputs.h"

namespace vehicle {

ENGINE_ENUM(MobileGUIType, int, UIController, NGUIController);
ENGINE_ENUM(DashboardType, int, UIDashboard, NGUIDashboard);
ENGINE_ENUM(WheelType, int, FWD, RWD, AWD);

class VehCarController : public engine::MonoBehaviour {
  public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Clip = engine::Ref<engine::AudioClip>;

    // Modes and flags
    Ref<engine::Rigidbody> rigid;
    bool hand = false;
    bool mobileController = false;
    MobileGUIType _mobileControllerType = MobileGUIType::UIController;
    bool AIController = false;
    bool dashBoard = false;
    DashboardType _dashboardType = DashboardType::UIDashboard;
    bool useAccelerometerForSteer = false;
    bool steeringWheelControl = false;
    float gyroTiltMultiplier = 2.0f;
    bool demoGUI = false;
    engine::Vector3 defBrakePedalPosition;
    bool autoFindButtons = true;
    Ref<VehNGUIController> gasPedal, brakePedal, leftArrow, rightArrow, handbrakeGui, boostGui;
    Ref<VehUIController> gasPedalUI, brakePedalUI, leftArrowUI, rightArrowUI, handbrakeUI, boostUI;

    // Wheels
    Ref<engine::Transform> FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
        RearRightWheelTransform;
    Ref<engine::WheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
        RearRightWheelCollider;
    std::vector<Ref<engine::WheelCollider>> allWheelColliders;
    engine::WheelFrictionCurve forwardFrictionCurve{0, 0, 0, 0, 0};  // authoring only
    engine::WheelFrictionCurve sidewaysFrictionCurve{0, 0, 0, 0, 0};
    std::vector<Ref<engine::Transform>> ExtraRearWheelsTransform;
    std::vector<Ref<engine::WheelCollider>> ExtraRearWheelsCollider;
    bool applyEngineTorqueToExtraRearWheelColliders = true;
    Ref<engine::Transform> SteeringWheel;
    WheelType _wheelTypeChoise = WheelType::RWD;
    Ref<engine::Transform> COM;

    // Engine and drive
    bool canControl = true;
    bool runEngineAtAwake = true;
    bool canEngineStall = true;
    bool engineRunning = false;
    bool autoReverse = true;
    bool automaticGear = true;
    bool canGoReverseNow = false;
    std::vector<AnimationCurve> engineTorqueCurve;
    std::vector<float> gearSpeed;
    float engineTorque = 2500.0f;
    float maxEngineRPM = 8000.0f;
    float minEngineRPM = 1000.0f;
    float engineAcceleration = 1000.0f;  // authoring only
    float steerAngle = 40.0f;
    float highspeedsteerAngle = 6.0f;
    float highspeedsteerAngleAtspeed = 80.0f;
    float antiRoll = 10000.0f;
    float speed = 0.0f;
    float brake = 4000.0f;
    float maxspeed = 220.0f;
    bool useDifferential = true;
    float rightDiffFactor = 0.0f;
    float leftDiffFactor = 0.0f;
    float diffRPM = 0.0f;
    float orgSteerAngle = 0.0f;
    int currentGear = 0;
    int totalGears = 6;
    bool changingGear = false;
    std::vector<float> extraWheelRotation;
    bool reversing = false;
    float acceleration = 0.0f;
    float lastVelocity = 0.0f;
    bool engineStarting = false;

    // Sound
    Clip engineStartClip, engineClipOn, engineClipOff;
    std::vector<Clip> gearShiftingClips, crashClips;
    Clip windClip, brakeClip, asphaltSkidClip, grassSkidClip, sandSkidClip;
    Ref<engine::AudioSource> engineStartSound, engineSoundOn, engineSoundOff, gearShiftingSound, crashSound,
        windSound, brakeSound, skidSound;
    float minEngineSoundPitch = 0.75f;
    float maxEngineSoundPitch = 1.75f;
    float minEngineSoundVolume = 0.05f;
    float maxEngineSoundVolume = 0.85f;
    float maxGearShiftingSoundVolume = 0.3f;
    float maxCrashSoundVolume = 1.0f;
    float maxWindSoundVolume = 0.25f;
    float maxBrakeSoundVolume = 0.35f;
    Ref<engine::GameObject> allAudioSources, allContactParticles;

    // Ground
    Ref<engine::PhysicMaterial> grassPhysicsMaterial, sandPhysicsMaterial;
    bool UseTerrainSplatMapForGroundPhysic = false;
    GroundMaterial groundMaterial = GroundMaterial::Asphalt;

    // Inputs (written by the input step or an AI driver, read by the drive train)
    float gasInput = 0.0f;
    float brakeInput = 0.0f;
    float steerInput = 0.0f;
    float clutchInput = 0.0f;
    float handbrakeInput = 0.0f;
    float fuelInput = 1.0f;
    float boostInput = 1.0f;
    float engineRPM = 0.0f;

    // Dashboard
    Ref<VehDashboardInputs> UIInputs;
    Ref<engine::RectTransform> RPMNeedle, KMHNeedle;
    Ref<engine::GameObject> RPMNeedleNGUI, KMHNeedleNGUI;
    float minimumRPMNeedleAngle = 20.0f;
    float maximumRPMNeedleAngle = 160.0f;
    float minimumKMHNeedleAngle = -25.0f;
    float maximumKMHNeedleAngle = 155.0f;
    float rpmNeedleRotation = 0.0f;
    float kmhNeedleRotation = 0.0f;
    float smoothedRpmNeedleRotation = 0.0f;

    // Effects, chassis, lights
    Ref<engine::GameObject> wheelSlipAsphalt, wheelSlipSand;  // particle templates
    std::vector<Ref<engine::ParticleSystem>> wheelParticles, wheelSandParticles;
    std::vector<Ref<engine::ParticleSystem>> exhaustGas;
    Ref<engine::GameObject> chassis;
    float chassisVerticalLean = 4.0f;
    float chassisHorizontalLean = 4.0f;
    float horizontalLean = 0.0f;
    float verticalLean = 0.0f;
    std::vector<Ref<engine::Light>> headLights, brakeLights, reverseLights;
    float brakeLightIntensity = 0.0f;
    bool headLightsOn = false;
    float resetTime = 0.0f;
    float wheelSpinFL = 0.0f, wheelSpinFR = 0.0f, wheelSpinRL = 0.0f, wheelSpinRR = 0.0f;

    // On-screen steering wheel
    float steeringWheelMaximumsteerAngle = 180.0f;
    float steeringWheelGuiScale = 256.0f;
    float steeringWheelSize = 0.0f;
    float steeringWheelXOffset = 30.0f;
    float steeringWheelYOffset = 30.0f;
    engine::Vector2 steeringWheelPivotPos;
    float steeringWheelResetPosspeed = 200.0f;
    Ref<engine::Texture2D> steeringWheelTexture;
    float steeringWheelAngle = 0.0f;
    bool steeringWheelTouching = false;
    engine::Rect steeringWheelRect;
    engine::Vector2 steeringWheelCenter;
    float steeringWheelOldAngle = 0.0f;
    int steeringWheelTouchId = -1;
    engine::Vector2 steeringWheelTouchPos;

    // Damage. An absent mesh list (never given) is filled at start; an empty one is kept.
    bool useDamage = true;
    std::optional<std::vector<Ref<engine::MeshFilter>>> deformableMeshFilters;
    float randomizeVertices = 1.0f;
    float damageRadius = 0.5f;
    float minimumVertDistanceForDamagedMesh = 0.002f;
    std::vector<std::vector<engine::Vector3>> undamagedMeshData;
    bool sleep = true;
    float maximumDamage = 0.5f;
    float minimumCollisionForce = 5.0f;
    float damageMultiplier = 1.0f;
    Ref<engine::GameObject> contactSparkle;
    int maximumContactSparkle = 5;
    std::vector<Ref<engine::ParticleSystem>> contactSparkleList;
    bool repairNow = false;
    engine::Vector3 localVector;
    engine::Quaternion damageRotation = engine::Quaternion::identity;

    // Stability aids
    bool ABS = true;
    bool ASR = true;

    // The game's switches: the on-screen wheel on and off, and nothing else.
    void enablesteering() { steeringWheelControl = true; }
    void disablesteering() { steeringWheelControl = false; }
    // Stops a settled running engine at once, or starts a stopped one (2 s); ignored while starting.
    void KillOrStartEngine();

    // Drive train, in the order the physics step runs it (public for tools and tests)
    void Engine();
    void ApplyMotorTorque(engine::WheelCollider& wheel, float torque, bool leftSide);
    void Braking();
    void ApplyBrakeTorque(engine::WheelCollider& wheel, float torque);
    void Differential();
    void AntiRollBars();
    // Per-frame drive work
    void ApplySteering(engine::WheelCollider& wheel);
    void GearBox();
    void GroundPhysicsMaterial();

    // Damage
    void OnCollisionEnter(engine::Collision& collision) override;
    void SetDeformableMeshFilters(std::vector<Ref<engine::MeshFilter>> filters) {
        deformableMeshFilters = std::move(filters);
    }

    // Seeds the idle flutter, wind jitter and dent noise (deterministic by default).
    void SeedRandom(unsigned seed) { random_.seed(seed); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGUI() override;

  private:
    // Set-up
    void SteeringWheelInit();
    void FindMobileButtons();
    engine::Routine StartEngine();
    engine::Routine ChangingGear(int gear);

    // Input steps
    void KeyboardControlling();
    void MobileButtonControlling();
    void GyroSteering();
    void SteeringWheelControlling();
    void SteerFrontWheels();
    // The on-screen button of the selected kind for a role (gas, brake, ...); null when unset.
    enum class ButtonRole { Gas, Brake, Left, Right, Handbrake, Boost };
    VehButtonInput* Button(ButtonRole role) const;
    void DrawDiagnostics();

    // Drive helpers
    float FrontWheelSpeed() const;  // the front pair's mean rim speed, the gearbox's and engine's w
    float Throttle() const { return reversing ? brakeInput : gasInput; }
    float ForwardVelocity() const;

    // Effects
    void CreateLoopingSounds();
    void SmokeInit();
    void Sounds();
    void SkidSound(float floor, const Clip& clip, GroundMaterial ground);
    void WheelParticles();
    void WheelAlign();
    void AlignWheel(engine::WheelCollider& collider, engine::Transform& model, float& spin, bool spinFirst);
    void WheelCamber();
    void Chassis();
    void Lights();
    void ResetCar();

    // Damage
    void DamageInit();
    void DeformMesh(engine::Mesh& mesh, const std::vector<engine::Vector3>& original,
                    const std::vector<engine::ContactPoint>& contacts, const engine::Transform& meshTransform,
                    float impactFactor);
    void Repair();
    void EnsureUndamagedMeshData();

    // Dashboard
    void DashboardInit();
    void Dashboard();

    float RandomRange(float min, float max) {
        return std::uniform_real_distribution<float>(min, max)(random_);
    }

    std::minstd_rand random_{1};
};

}  // namespace vehicle
