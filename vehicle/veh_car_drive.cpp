// VehCarController: the drive train. Per physics step the engine speed, motor torque, brakes,
// differential and anti-roll bars; per frame the steering angle, the gearbox with its timed change
// and the ground under the bus. Arrays the scene must fill (gear speeds, torque curves) are read
// with at(): a missing entry is a scene error that stops the step with a log line.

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
using engine::Time;
using engine::Vector3;
using engine::WheelCollider;
using engine::WheelHit;

namespace {

// |forward slip| of the wheel's contact, 0 in the air.
float ForwardSlipOf(const WheelCollider& wheel) {
    WheelHit hit;
    return wheel.GetGroundHit(hit) ? std::fabs(hit.forwardSlip) : 0.0f;
}

// Turns a negative gear into entry 0, since the cast alone would make it a huge index. A gear past
// the end is still left for at() to catch.
std::size_t Index(int gear) {
    return static_cast<std::size_t>(gear < 0 ? 0 : gear);
}

}  // namespace

// The sum is taken before fabs, so front wheels turning in opposite directions cancel out. Two
// wheels of radius 0.5 at 650 rpm give (325 + 325) * 0.5 / 3.25 = 100, a value compared directly
// with gearSpeed.
float VehCarController::FrontWheelSpeed() const {
    const WheelCollider& fl = *FrontLeftWheelCollider;
    const WheelCollider& fr = *FrontRightWheelCollider;
    return std::fabs(fl.rpm() * fl.radius() + fr.rpm() * fr.radius()) * 0.5f / 3.25f;
}

// Signed speed along the bus's own z axis, negative when rolling backwards, which the plain
// magnitude in speed can't show.
float VehCarController::ForwardVelocity() const {
    return transform().InverseTransformDirection(rigid->velocity()).z;
}

// Works out speed, steering limit, engine revs and reverse state, in that order, then hands torque
// to the driven wheels. ApplyMotorTorque reads the speed, fuelInput and reversing set here, so the
// wheel calls must stay last.
void VehCarController::Engine() {
    const float step = Time::fixedDeltaTime();
    // A velocity of 10 reads as 30. Speed limits such as maxspeed and gearSpeed are on this scale,
    // whereas ForwardVelocity is not.
    speed = rigid->velocity().magnitude() * 3.0f;
    const float forward = ForwardVelocity();
    acceleration = Ratio(forward - lastVelocity, step);
    // Stored after the difference is taken; swapping the two lines would make acceleration zero.
    lastVelocity = forward;

    // Drag grows with forward acceleration and tops out at 0.1 from an acceleration of 5; slowing
    // down gives 0.
    rigid->SetDrag(ClampSafe(acceleration / 50.0f, 0.0f, 0.1f));
    rigid->SetAngularDrag(Clamp01Safe(Ratio(speed, maxspeed)));

    // Narrows the lock with speed: from 40 towards 10 degrees, half of highspeedsteerAngleAtspeed
    // gives 25. ApplySteering uses the result.
    steerAngle = orgSteerAngle + (highspeedsteerAngle - orgSteerAngle) *
                                     Clamp01Safe(Ratio(speed, highspeedsteerAngleAtspeed));

    const float wheelSpeed = FrontWheelSpeed();
    const int gear = currentGear;
    const float full = Clamp01Safe(Ratio(wheelSpeed, gearSpeed.at(Index(gear)) * 1.25f));
    const float low = -(minEngineRPM * static_cast<float>(gear + 1));
    // The revs the wheels would force on the engine. With limits 1000 and 6000 in gear 1, low is
    // -2000, so full = 0.5 gives 1000 - 2000 + 8000 * 0.5 = 3000. At full = 1 it is 7000, which
    // the clamp below cuts to 6000.
    const float driven = minEngineRPM + low + (maxEngineRPM - low) * full;
    // Clutch 1 means disengaged and lets the throttle set the revs; clutch 0 ties them to the
    // wheels. The lower bound shrinks with the clutch too, so an engaged engine can be dragged
    // below idle and stall.
    const float target = ClampSafe(maxEngineRPM * clutchInput * Throttle() + (1.0f - clutchInput) * driven,
                                   minEngineRPM * clutchInput, maxEngineRPM);
    const float flutter = RandomRange(-50.0f, 50.0f);
    // With no fuel the target is zero, flutter included, so a stopped engine runs down to rest.
    engineRPM = MoveBy(engineRPM, (target + flutter) * fuelInput, Rate(2.0f, step));

    // A starting engine is exempt because its revs begin below this limit.
    if (engineRPM < minEngineRPM * 0.5f && !engineStarting && canEngineStall) engineRunning = false;
    // Set after the revs were moved, so a stall cuts their target from the next step, but the
    // torque below already in this one.
    fuelInput = engineRunning ? 1.0f : 0.0f;

    // Uses the permission left by the previous step, which is updated just below. With
    // AIController set, reversing isn't changed here.
    if (!AIController) reversing = brakeInput > 0.1f && forward < 1.0f && canGoReverseNow;
    if (autoReverse) {
        // Without autoReverse the driver must let go of the brake below speed 5 before it can act
        // as reverse throttle. Braking while still moving forward withdraws the permission, so a
        // pedal held down to a standstill doesn't send the bus backwards.
        canGoReverseNow = true;
    } else if (brakeInput < 0.1f && speed < 5.0f) {
        canGoReverseNow = true;
    } else if (brakeInput > 0.0f && forward > 1.0f) {
        canGoReverseNow = false;
    }

    // Stands in for engine braking: the damping is 5 with the pedal up and 0 at full gas.
    const float drag = 5.0f * (1.0f - Clamp01Safe(gasInput));
    for (const Ref<WheelCollider>& wheel : allWheelColliders) {
        if (wheel) wheel->SetWheelDampingRate(drag);
    }

    switch (_wheelTypeChoise) {
        case WheelType::FWD:
            ApplyMotorTorque(*FrontLeftWheelCollider, engineTorque, true);
            ApplyMotorTorque(*FrontRightWheelCollider, engineTorque, false);
            break;
        case WheelType::RWD:
            ApplyMotorTorque(*RearLeftWheelCollider, engineTorque, true);
            ApplyMotorTorque(*RearRightWheelCollider, engineTorque, false);
            break;
        case WheelType::AWD:
            // Half to each of four wheels adds up to the same total as full torque on two.
            ApplyMotorTorque(*FrontLeftWheelCollider, engineTorque * 0.5f, true);
            ApplyMotorTorque(*FrontRightWheelCollider, engineTorque * 0.5f, false);
            ApplyMotorTorque(*RearLeftWheelCollider, engineTorque * 0.5f, true);
            ApplyMotorTorque(*RearRightWheelCollider, engineTorque * 0.5f, false);
            break;
    }
    if (applyEngineTorqueToExtraRearWheelColliders) {
        for (const Ref<WheelCollider>& wheel : ExtraRearWheelsCollider) {
            if (wheel) ApplyMotorTorque(*wheel, engineTorque, true);
        }
    }
}

// Writes the wheel's torque on every path, zero included, because a wheel collider keeps its last
// motor torque until told otherwise.
void VehCarController::ApplyMotorTorque(WheelCollider& wheel, float torque, bool leftSide) {
    // Cuts drive above the top speed, when a left wheel spins beyond 3000 rpm, with the engine
    // off, or beyond 55 in reverse.
    if (speed > maxspeed || std::fabs(FrontLeftWheelCollider->rpm()) > 3000.0f ||
        std::fabs(RearLeftWheelCollider->rpm()) > 3000.0f || !engineRunning || (reversing && speed > 55.0f)) {
        torque = 0.0f;
    }
    if (ASR && ForwardSlipOf(wheel) > 0.35f) torque = 0.0f;

    if (reversing) {
        // The brake pedal is the throttle here: brake 0.5 with torque 3000 and a closed clutch
        // gives -1500. Torque curve, boost and differential play no part in reverse.
        wheel.SetMotorTorque(-brakeInput * torque * (1.0f - clutchInput));
        return;
    }
    const float side = leftSide ? leftDiffFactor : rightDiffFactor;
    const float curve = engineTorqueCurve.at(Index(currentGear)).Evaluate(speed);
    // With curve 0.8, torque 3000, clutch 0.25, gas 0.5 and the other factors at 1, the wheel gets
    // 0.8 * 3000 * 0.75 * 0.5 = 900.
    wheel.SetMotorTorque(curve * torque * (1.0f - clutchInput) * boostInput *
                         Clamp01Safe(gasInput * fuelInput * side));
}

// Sets the clutch first, then decides on a gear change. It must run per frame, since the shift
// buttons are reported only in the frame they go down.
void VehCarController::GearBox() {
    const float dt = Time::deltaTime();
    const float firstGear = gearSpeed.at(0);
    if (speed > firstGear) {
        clutchInput = MoveBy(clutchInput, changingGear ? 1.0f : 0.0f, Rate(10.0f, dt));
    } else if (handbrakeInput >= 0.1f) {
        clutchInput = MoveBy(clutchInput, 1.0f, Rate(10.0f, dt));
    } else {
        // The slip allowed when pulling away: 0.25 at a standstill, shrinking to 0 as the front
        // wheels reach first gear's speed.
        const float engaged = 0.25f * (1.0f - Clamp01Safe(Ratio(FrontWheelSpeed(), firstGear)));
        // No throttle opens the clutch fully. Half throttle at a standstill gives 1 + 0.5 * (0.25
        // - 1) = 0.625.
        const float target = 1.0f + Clamp01Safe(Throttle()) * (engaged - 1.0f);
        clutchInput = MoveBy(clutchInput, target, Rate(50.0f, dt));
    }
    clutchInput = Clamp01Safe(clutchInput);

    const int lastGear = totalGears - 1;
    if (automaticGear) {
        // The gap between the factors 1.1 here and 0.9 below stops hunting: with a first gear
        // limit of 40 the box shifts up at 44 but back only under 36. The bound on currentGear is
        // tested first, and positive wheel rpm rules out an upshift while rolling back.
        if (currentGear < lastGear && !changingGear && speed >= gearSpeed.at(Index(currentGear)) * 1.1f &&
            FrontLeftWheelCollider->rpm() > 0.0f) {
            StartCoroutine(ChangingGear(currentGear + 1));
        }
        if (currentGear >= 1 && !changingGear && speed < gearSpeed.at(Index(currentGear - 1)) * 0.9f) {
            StartCoroutine(ChangingGear(currentGear - 1));
        }
    } else {
        if (currentGear < lastGear && !changingGear && engine::Input::GetButtonDown("VehShiftUp")) {
            StartCoroutine(ChangingGear(currentGear + 1));
        }
        if (currentGear >= 1 && engine::Input::GetButtonDown("VehShiftDown")) {
            StartCoroutine(ChangingGear(currentGear - 1));
        }
    }
}

// Holds changingGear for half a second, during which GearBox opens the clutch above first gear's
// speed. The old gear stays in currentGear until the end, so revs and torque curve still go by it
// meanwhile.
engine::Routine VehCarController::ChangingGear(int gear) {
    changingGear = true;
    if (!gearShiftingClips.empty()) {
        const auto pick = static_cast<std::size_t>(
            std::uniform_int_distribution<std::size_t>(0, gearShiftingClips.size() - 1)(random_));
        gearShiftingSound = VehCreateAudioSource::NewAudioSource(gameObject(), "Gear Shifting AudioSource",
                                                                 5.0f, maxGearShiftingSoundVolume,
                                                                 gearShiftingClips[pick], false, true, true);
    }
    co_await engine::WaitForSeconds{0.5f};
    changingGear = false;
    currentGear = gear;
}

// Sets the side factors that ApplyMotorTorque multiplies in. The front axle is measured for FWD
// and the rear one otherwise, AWD included.
void VehCarController::Differential() {
    if (!useDifferential) {
        rightDiffFactor = leftDiffFactor = 1.0f;
        return;
    }
    const bool front = _wheelTypeChoise == WheelType::FWD;
    const WheelCollider& right = front ? *FrontRightWheelCollider : *RearRightWheelCollider;
    const WheelCollider& left = front ? *FrontLeftWheelCollider : *RearLeftWheelCollider;
    const float r = std::fabs(right.rpm());
    const float l = std::fabs(left.rpm());
    const float sum = r + l;
    diffRPM = ClampSafe(r - l, -50.0f, 50.0f);
    // Standing wheels share the drive evenly (the ratio's limit), without dividing by zero.
    if (!(sum > 0.0f)) {
        rightDiffFactor = leftDiffFactor = 1.0f;
        return;
    }
    // With right at 120 rpm and left at 80, sum is 200 and diffRPM 40: the right factor is 245 /
    // 200, cut to 1, and the left is 165 / 200 = 0.825. The extra 5 leaves small differences
    // without effect.
    rightDiffFactor = Clamp01Safe((sum + 5.0f + diffRPM) / sum);
    leftDiffFactor = Clamp01Safe((sum + 5.0f - diffRPM) / sum);
}

// The clamp keeps an input beyond 1 within the lock that Engine worked out for the current speed.
void VehCarController::ApplySteering(WheelCollider& wheel) {
    wheel.SetSteerAngle(ClampSafe(steerAngle * steerInput, -steerAngle, steerAngle));
}

// The handbrake takes precedence and writes only the rear wheels, leaving the front ones with the
// torque they last had. It also sets hand, which Lights reads.
void VehCarController::Braking() {
    if (handbrakeInput > 0.1f) {
        const float torque = brake * 1.25f * handbrakeInput;
        ApplyBrakeTorque(*RearLeftWheelCollider, torque);
        ApplyBrakeTorque(*RearRightWheelCollider, torque);
        hand = true;
        return;
    }
    hand = false;
    float torque = 0.0f;
    if (brakeInput > 0.1f) {
        // In reverse the same pedal drives the wheels, so braking with it would work against the
        // motor.
        torque = reversing ? 0.0f : brake * brakeInput;
    } else if (!(brakeInput < 0.1f)) {
        return;  // exactly at the threshold the brakes hold what they had
    }
    for (const Ref<WheelCollider>* wheel : {&FrontLeftWheelCollider, &FrontRightWheelCollider,
                                            &RearLeftWheelCollider, &RearRightWheelCollider}) {
        ApplyBrakeTorque(**wheel, torque);
    }
}

void VehCarController::ApplyBrakeTorque(WheelCollider& wheel, float torque) {
    // ABS steps aside for the handbrake, which can therefore lock the rear wheels. The torque is
    // recomputed per call, so braking returns once the slip falls to 0.35.
    if (ABS && handbrakeInput < 0.1f && ForwardSlipOf(wheel) > 0.35f) torque = 0.0f;
    wheel.SetBrakeTorque(torque);
}

// Compares how far the left and right suspension of an axle are extended and pushes the body back
// towards level.
void VehCarController::AntiRollBars() {
    auto travel = [](const WheelCollider& wheel, bool& grounded) {
        WheelHit hit;
        grounded = wheel.GetGroundHit(hit);
        // A wheel in the air counts as fully extended.
        if (!grounded) return 1.0f;
        const float height = wheel.transform().InverseTransformPoint(hit.point).y;
        // With the contact 0.6 below the wheel's origin, radius 0.5 and suspension distance 0.2,
        // the extension is 0.1 / 0.2 = 0.5.
        return Ratio(-height - wheel.radius(), wheel.suspensionDistance());
    };
    auto bar = [&](WheelCollider& left, WheelCollider& right) {
        bool leftGrounded = false, rightGrounded = false;
        // Left at 0.8 and right at 0.4 with antiRoll 5000 gives 2000: the extended left side is
        // pressed down and the compressed right side lifted by as much. An airborne wheel gets no
        // force itself but still counts in the difference.
        const float force = (travel(left, leftGrounded) - travel(right, rightGrounded)) * antiRoll;
        if (leftGrounded)
            rigid->AddForceAtPosition(left.transform().up() * -force, left.transform().position());
        if (rightGrounded)
            rigid->AddForceAtPosition(right.transform().up() * force, right.transform().position());
        return leftGrounded && rightGrounded;
    };
    bar(*FrontLeftWheelCollider, *FrontRightWheelCollider);
    // The extra turning torque needs both rear wheels on the ground, so a hopping bus isn't spun
    // in the air.
    if (bar(*RearLeftWheelCollider, *RearRightWheelCollider)) {
        rigid->AddTorque(transform().up() * (steerInput * gasInput * 2000.0f));
    }
}

// Samples the ground under the front right wheel and lets it stand for the whole bus.
// WheelParticles reads the stored result, and SkidSound gets it directly.
void VehCarController::GroundPhysicsMaterial() {
    const engine::Transform& probe = FrontRightWheelCollider->transform();
    engine::RaycastHit hit;
    GroundMaterial ground = GroundMaterial::Asphalt;
    // If the ray hits nothing, the ground counts as asphalt.
    if (engine::Physics::Raycast(probe.position(), -probe.up(), hit)) {
        const std::optional<GroundMaterial> found =
            GroundUnder(hit, UseTerrainSplatMapForGroundPhysic, transform().position(), grassPhysicsMaterial,
                        sandPhysicsMaterial);
        // A surface that can't be told apart leaves the last known ground and the skid sound as
        // they were.
        if (!found) return;
        ground = *found;
    }
    groundMaterial = ground;
    SkidSound(SkidVolumeFloor(ground, speed),
              SkidClipFor(ground, asphaltSkidClip, grassSkidClip, sandSkidClip), ground);
}

}  // namespace vehicle
