// VehCarController: what follows the physics for the eye and ear: wheel models and camber, chassis
// lean and the moving centre of mass, looping sounds and the skid sound, wheel smoke, sand dust
// and exhaust, lights, and the righting of a flipped bus.

#include <algorithm>
#include <cmath>

#include "platform/core/math/mathf.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "vehicle/skid_sound.h"
#include "vehicle/veh_car_controller.h"
#include "vehicle/veh_create_audio_source.h"
#include "vehicle/veh_math.h"

namespace vehicle {

using detail::Clamp01Safe;
using detail::ClampSafe;
using detail::MoveBy;
using detail::Rate;
using detail::Ratio;
using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;
using engine::WheelCollider;
using engine::WheelHit;

namespace {

// Switches only the emission, so particles already in the air live out their time.
void SetEmission(engine::ParticleSystem& system, bool on) {
    system.emission().enabled = on;
}

// The emitter rule shared by smoke and dust: on while its ground slips under a moving bus.
void SlipEmitter(engine::ParticleSystem& system, bool onItsGround, const WheelHit& hit, float speed) {
    if (!onItsGround) {
        SetEmission(system, false);
        return;
    }
    if (std::fabs(hit.sidewaysSlip) > 0.25f || std::fabs(hit.forwardSlip) > 0.5f) {
        // Starting needs a speed above 1, but staying on doesn't: an emitter already running
        // continues while the wheel slips, even as the bus nearly stops.
        if (!system.emission().enabled && speed > 1.0f) SetEmission(system, true);
    } else {
        SetEmission(system, false);
    }
}

}  // namespace

// Creates the continuous sounds at volume 0, so nothing is heard until Sounds and SkidSound raise
// them. SkidSound uses its source without a null check, so this must run before
// GroundPhysicsMaterial.
void VehCarController::CreateLoopingSounds() {
    auto looping = [this](const char* name, const Clip& clip) {
        return Ref<engine::AudioSource>(
            VehCreateAudioSource::NewAudioSource(gameObject(), name, 5.0f, 0.0f, clip, true, true, false));
    };
    engineSoundOn = looping("Engine Sound On AudioSource", engineClipOn);
    engineSoundOff = looping("Engine Sound Off AudioSource", engineClipOff);
    skidSound = looping("Skid Sound AudioSource", asphaltSkidClip);
    windSound = looping("Wind Sound AudioSource", windClip);
    brakeSound = looping("Brake Sound AudioSource", brakeClip);
}

// Gives every wheel its own copy of the smoke and dust templates, in the order of
// allWheelColliders. WheelParticles pairs them by index, so the lists must be rebuilt if the
// wheels change. Each wheel entry must be set here.
void VehCarController::SmokeInit() {
    auto create = [this](const Ref<engine::GameObject>& templ,
                         std::vector<Ref<engine::ParticleSystem>>& into) {
        into.clear();
        // Without a template the list stays empty, which the size checks in WheelParticles allow
        // for.
        if (!templ) return;
        for (const Ref<WheelCollider>& wheel : allWheelColliders) {
            engine::Transform& copy = engine::Object::Instantiate(
                templ->transform(), templ->transform().position(), templ->transform().rotation());
            const Ref<engine::ParticleSystem> system = copy.GetComponent<engine::ParticleSystem>();
            if (system) SetEmission(*system, false);
            // A copy without a particle system still takes its slot, keeping the indices in step
            // with the wheels.
            into.push_back(system);
            copy.SetParent(&wheel->transform());
            // Follows SetParent because the zero offset is meant relative to the wheel, not to the
            // scene.
            copy.SetLocalPosition(Vector3::zero);
        }
    };
    create(wheelSlipAsphalt, wheelParticles);
    create(wheelSlipSand, wheelSandParticles);
}

// Crossfades two engine loops by throttle and sets the wind and brake loops from speed and pedal.
// Sources that don't exist are skipped.
void VehCarController::Sounds() {
    const float dt = Time::deltaTime();
    const float k = Rate(50.0f, dt);
    const float throttle = Throttle();
    // With pitches from 0.75 to 1.75, half of maxEngineRPM gives 1.25. A stopped engine aims for
    // 0, so its sound winds down instead of cutting out.
    const float pitch = engineRunning ? minEngineSoundPitch + (maxEngineSoundPitch - minEngineSoundPitch) *
                                                                  Clamp01Safe(Ratio(engineRPM, maxEngineRPM))
                                      : 0.0f;
    if (engineSoundOn) {
        engineSoundOn->SetVolume(MoveBy(engineSoundOn->volume(),
                                        ClampSafe(throttle, minEngineSoundVolume, maxEngineSoundVolume), k));
        engineSoundOn->SetPitch(MoveBy(engineSoundOn->pitch(), pitch, k));
    }
    if (engineSoundOff) {
        // Works opposite to the loop above: it is loudest with the pedal up, though never beyond
        // 0.5.
        engineSoundOff->SetVolume(
            MoveBy(engineSoundOff->volume(), ClampSafe(1.0f - throttle, minEngineSoundVolume, 0.5f), k));
        engineSoundOff->SetPitch(MoveBy(engineSoundOff->pitch(), pitch, k));
    }
    if (windSound) {
        windSound->SetVolume(maxWindSoundVolume * Clamp01Safe(Ratio(speed, maxspeed)));
        // A new random pitch on each call makes the steady loop sound gusty.
        windSound->SetPitch(RandomRange(0.9f, 1.1f));
    }
    if (brakeSound) {
        // Brake noise fades as the wheel slows: full from 50 rpm, half at 25, silent at rest or
        // turning backwards.
        const float wheelTurning = Clamp01Safe(FrontLeftWheelCollider->rpm() / 50.0f);
        // In reverse the pedal is the throttle, so it mustn't squeal.
        brakeSound->SetVolume(
            reversing ? 0.0f : maxBrakeSoundVolume * Clamp01Safe(Clamp01Safe(brakeInput) * wheelTurning));
    }
}

// Takes the right-hand wheels as a sample for front and rear slip. The new volume is worked out
// from the current one, so it builds on the previous call.
void VehCarController::SkidSound(float floor, const Clip& clip, GroundMaterial ground) {
    WheelHit front, rear;
    FrontRightWheelCollider->GetGroundHit(front);
    RearRightWheelCollider->GetGroundHit(rear);
    // Only a real change of surface swaps the clip, since calling Play each time would restart it
    // and break the loop.
    if (skidSound->clip() != clip) {
        skidSound->SetClip(clip);
        skidSound->Play();
    }
    const SkidSlips slips{std::fabs(front.sidewaysSlip), std::fabs(rear.sidewaysSlip),
                          std::fabs(front.forwardSlip), std::fabs(rear.forwardSlip)};
    skidSound->SetVolume(NextSkidVolume(ground, slips, rigid->velocity().magnitude(), floor,
                                        skidSound->volume(), Time::deltaTime()));
}

// Runs the smoke and dust emitters by wheel slip and the current ground, and the exhaust by engine
// state.
void VehCarController::WheelParticles() {
    for (std::size_t i = 0; i < allWheelColliders.size(); ++i) {
        WheelHit hit;
        if (allWheelColliders[i]) allWheelColliders[i]->GetGroundHit(hit);
        if (i < wheelParticles.size() && wheelParticles[i]) {
            SlipEmitter(*wheelParticles[i], groundMaterial == GroundMaterial::Asphalt, hit, speed);
        }
        if (i < wheelSandParticles.size() && wheelSandParticles[i]) {
            SlipEmitter(*wheelSandParticles[i], groundMaterial == GroundMaterial::Sand, hit, speed);
        }
    }
    for (const Ref<engine::ParticleSystem>& exhaust : exhaustGas) {
        if (!exhaust) continue;
        // Exhaust shows only below speed 20 with the engine on, at 15 particles per second under
        // gas and 4 at idle.
        if (engineRunning && speed < 20.0f) {
            exhaust->emission().enabled = true;
            exhaust->emission().rateOverTime = gasInput > 0.05f ? 15.0f : 4.0f;
        } else {
            exhaust->emission().enabled = false;
        }
    }
}

// Places a visible wheel on the ground below its collider and turns it. The caller owns spin and
// has to pass the same variable for a wheel each frame, as it carries the angle over.
void VehCarController::AlignWheel(WheelCollider& collider, engine::Transform& model, float& spin,
                                  bool steered) {
    const engine::Transform& at = collider.transform();
    const float scale = transform().localScale().y;
    const Vector3 centre = at.TransformPoint(collider.center());
    const Vector3 up = at.up();
    engine::RaycastHit hit;
    const bool onGround =
        engine::Physics::Raycast(
            centre, -up, hit, (collider.suspensionDistance() + collider.radius()) * scale,
            engine::Physics::kDefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore) &&
        &hit.collider->transform().root() != &transform();
    // The centre sits one radius above the hit point, so the tyre touches the surface without
    // sinking in.
    model.SetPosition(onGround ? hit.point + up * (collider.radius() * scale)
                               : centre - up * (collider.suspensionDistance() * scale));

    // Spin is kept within a turn: it only feeds a rotation, and a growing angle would lose precision.
    const float turn = collider.rpm() * 6.0f * Time::deltaTime();
    const float z = at.rotation().z;
    if (steered) {
        spin = Mathf::Repeat(spin + turn, 360.0f);
        model.SetRotation(at.rotation() * Quaternion::Euler(spin, collider.steerAngle(), z));
    } else {
        model.SetRotation(at.rotation() * Quaternion::Euler(spin, 0.0f, z));
        spin = Mathf::Repeat(spin + turn, 360.0f);
    }
}

// Updates the models of the four main wheels, any extra rear wheels and the steering wheel. The
// rear pair is also passed as steered, so it shows whatever steer angle its colliders have.
void VehCarController::WheelAlign() {
    AlignWheel(*FrontLeftWheelCollider, *FrontLeftWheelTransform, wheelSpinFL, true);
    AlignWheel(*FrontRightWheelCollider, *FrontRightWheelTransform, wheelSpinFR, true);
    AlignWheel(*RearLeftWheelCollider, *RearLeftWheelTransform, wheelSpinRL, true);
    AlignWheel(*RearRightWheelCollider, *RearRightWheelTransform, wheelSpinRR, true);
    // The three extra-wheel lists are filled separately, so the shortest one sets the limit.
    const std::size_t extras = std::min(
        {ExtraRearWheelsCollider.size(), ExtraRearWheelsTransform.size(), extraWheelRotation.size()});
    for (std::size_t i = 0; i < extras; ++i) {
        if (ExtraRearWheelsCollider[i] && ExtraRearWheelsTransform[i]) {
            AlignWheel(*ExtraRearWheelsCollider[i], *ExtraRearWheelsTransform[i], extraWheelRotation[i],
                       false);
        }
    }
    if (SteeringWheel) {
        // The steering wheel turns six times as far as the road wheel and the other way: a steer
        // angle of 30 gives -180 degrees, on top of a fixed tilt of 20.
        SteeringWheel->SetRotation(
            transform().rotation() *
            Quaternion::Euler(20.0f, 0.0f, -6.0f * FrontLeftWheelCollider->steerAngle()));
    }
}

// Tilts each wheel collider by the load it carries. AlignWheel takes its up direction and rotation
// from these transforms, so the models follow the tilt.
void VehCarController::WheelCamber() {
    for (const Ref<WheelCollider>& wheel : allWheelColliders) {
        if (!wheel) continue;
        WheelHit hit;
        // No load gives -2 degrees, a force of 3750 gives 0, and 7500 or more gives 2. A wheel in
        // the air is treated as unloaded.
        float camber = wheel->GetGroundHit(hit) ? Clamp01Safe(hit.force / 7500.0f) * 4.0f - 2.0f : -2.0f;
        engine::Transform& at = wheel->transform();
        // Wheels on the negative x side are mirrored, so both sides lean symmetrically.
        if (at.localPosition().x < 0.0f) camber = -camber;
        const Vector3 euler = at.localEulerAngles();
        at.SetLocalRotation(Quaternion::Euler(euler.x, euler.y, camber));
    }
}

// Shifts the centre of mass with speed and leans the visible body. The lean is cosmetic, set on
// the chassis transform and not through the rigidbody.
void VehCarController::Chassis() {
    const float dt = Time::deltaTime();
    const Vector3 scale = transform().localScale();
    const Vector3 com = COM->localPosition();
    const float wheelHeight = FrontLeftWheelCollider->transform().localPosition().y;
    // The height slides from COM towards wheel level and gets there at speed 120: at 60, a COM at
    // 0.2 and wheels at -0.4 give -0.1. A lower mass makes the bus harder to tip at speed.
    rigid->SetCenterOfMass({com.x * scale.x,
                            Mathf::Lerp(com.y, wheelHeight, Clamp01Safe(speed / 120.0f)) * scale.y,
                            com.z * scale.z});

    const Vector3 spin = rigid->angularVelocity();
    verticalLean = ClampSafe(MoveBy(verticalLean, spin.x * chassisVerticalLean, Rate(3.0f, dt)), -3.0f, 3.0f);

    WheelHit rear;
    RearRightWheelCollider->GetGroundHit(rear);
    const float sign = ClampSafe(rear.sidewaysSlip, -1.0f, 1.0f) > 0.0f ? 1.0f : -1.0f;
    const float yaw = transform().InverseTransformDirection(spin).y;
    // Rolling backwards, the side of the lean comes from the rear wheel's sideways slip and only
    // its size from the yaw rate.
    const float target = ForwardVelocity() < 0.0f ? -sign * std::fabs(yaw) * chassisHorizontalLean
                                                  : yaw * chassisHorizontalLean;
    horizontalLean = ClampSafe(MoveBy(horizontalLean, target, Rate(3.0f, dt)), -3.0f, 3.0f);

    // A value that isn't finite would spoil the transform, so in that case the body keeps its last
    // rotation.
    if (std::isfinite(verticalLean) && std::isfinite(horizontalLean) &&
        !Mathf::Approximately(verticalLean, 0.0f) && !Mathf::Approximately(horizontalLean, 0.0f)) {
        engine::Transform& body = chassis->transform();
        body.SetLocalRotation(
            Quaternion::Euler(verticalLean, body.localRotation().y + spin.z, horizontalLean));
    }
}

// Updates head, brake and reverse lights per frame; the headlight key must be polled that often,
// or a press is missed.
void VehCarController::Lights() {
    const float dt = Time::deltaTime();
    brakeLightIntensity = MoveBy(brakeLightIntensity, brakeInput > 0.1f ? 1.0f : 0.0f, Rate(5.0f, dt));
    if (!AIController && engine::Input::GetKeyDown(engine::KeyCode::L)) headLightsOn = !headLightsOn;
    for (const Ref<engine::Light>& light : headLights) {
        if (light) light->SetEnabled(headLightsOn);
    }
    for (const Ref<engine::Light>& light : brakeLights) {
        if (light) light->SetIntensity(hand ? 7.0f : 0.0f);
    }
    for (const Ref<engine::Light>& light : reverseLights) {
        if (!light) continue;
        // While reversing, the pedal is the throttle, so its smoothed level lights the lamps;
        // afterwards they fade out from their own intensity.
        light->SetIntensity(reversing ? brakeLightIntensity
                                      : MoveBy(light->intensity(), 0.0f, Rate(5.0f, dt)));
    }
}

// Sets a bus upright after it has lain tipped and nearly still for over 3 seconds. Moving at speed
// 5 or more, or being kinematic, rules it out.
void VehCarController::ResetCar() {
    if (speed >= 5.0f || rigid->isKinematic()) return;
    // Euler angles run from 0 to 360, so a lean of -10 reads as 350 and counts as upright; from 60
    // to 300 means tilted by more than 60 degrees either way.
    auto tipped = [](float angle) { return angle > 60.0f && angle < 300.0f; };
    auto check = [&](float angle) {
        if (!tipped(angle)) return;
        // Both axes feed the same timer, so a bus tipped on z and x together is righted in about
        // half the time.
        resetTime += Time::deltaTime();
        if (resetTime > 3.0f) {
            // The identity rotation also drops the heading, so the bus faces along the world's z
            // axis afterwards.
            transform().SetRotation(Quaternion::identity);
            // Raised by 3 so that it drops onto its wheels and doesn't start inside the ground.
            transform().SetPosition(transform().position() + Vector3{0.0f, 3.0f, 0.0f});
            resetTime = 0.0f;
        }
    };
    check(transform().eulerAngles().z);
    // Reads the angles afresh, so a bus righted by the z check isn't lifted a second time.
    check(transform().eulerAngles().x);
}

}  // namespace vehicle
