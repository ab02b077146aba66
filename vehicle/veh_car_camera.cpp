/*
 * Follows a vehicle in two passes per frame that share its rigid body's velocity. Update finds the
 * vehicle if there is none, then eases the stored roll and sets the field of view; LateUpdate
 * places and aims the camera and applies that roll last. The yaw and height eased from are read
 * back from the camera's own transform, so the previous frame's pose is part of the state.
 */
#include "vehicle/veh_car_camera.h"

#include "platform/core/math/mathf.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/time.h"
#include "platform/scene/reflection.h"
#include "vehicle/veh_cam_manager.h"
#include "vehicle/veh_car_controller.h"
#include "vehicle/veh_math.h"

namespace vehicle {
namespace {

using detail::ClampSafe;
using detail::MoveBy;
using detail::Rate;
using engine::Vector3;

const auto cameraType = engine::RegisterComponent<VehCarCamera>("VehCarCamera")
                            .Field("playerCar", &VehCarCamera::playerCar)
                            .Field("carRigid", &VehCarCamera::carRigid)
                            .Field("cam", &VehCarCamera::cam)
                            .Field("distance", &VehCarCamera::distance)
                            .Field("height", &VehCarCamera::height)
                            .Field("heightOffset", &VehCarCamera::heightOffset)
                            .Field("heightDamping", &VehCarCamera::heightDamping)
                            .Field("rotationDamping", &VehCarCamera::rotationDamping)
                            .Field("useSmoothRotation", &VehCarCamera::useSmoothRotation)
                            .Field("minimumFOV", &VehCarCamera::minimumFOV)
                            .Field("maximumFOV", &VehCarCamera::maximumFOV)
                            .Field("maximumTilt", &VehCarCamera::maximumTilt)
                            .Field("tiltAngle", &VehCarCamera::tiltAngle);

const auto configType = engine::RegisterComponent<VehCarCameraConfig>("VehCarCameraConfig")
                            .Field("distance", &VehCarCameraConfig::distance)
                            .Field("height", &VehCarCameraConfig::height);

// The controller's speed units are metres per second times 3.
constexpr float kSpeedUnitsPerMetrePerSecond = 3.0f;
// Sideways slide (m/s) that rolls the camera, and the roll the camera shows, at most (degrees).
constexpr float kMaxTiltTarget = 35.0f;
// Lower than the limit on the stored roll, so after a hard slide the picture stays at 10 degrees
// until the stored value has eased below that.
constexpr float kMaxRoll = 10.0f;
constexpr float kTiltRate = 2.0f;
// Speed units: full field of view, full yaw rate, full height; reversing that turns the camera.
constexpr float kFullFieldOfViewSpeed = 150.0f;
constexpr float kFullYawRateSpeed = 40.0f;
constexpr float kFullHeightSpeed = 20.0f;
constexpr float kTurnAroundReverseSpeed = -10.0f;
constexpr float kSmoothYawRate = 3.0f;

}  // namespace

void VehCarCamera::Start() {
    if (!cam) cam = GetComponent<engine::Camera>();
    if (!playerCar) {
        const auto car = FindObjectOfType<VehCarController>();
        if (!car) return;
        playerCar = &car->transform();
    }
    carRigid = playerCar->GetComponent<engine::Rigidbody>();
    // Covers a manager whose Start ran first and read an empty playerCar.
    if (const auto manager = GetComponent<VehCamManager>()) manager->target = playerCar;
}

bool VehCarCamera::Ready() {
    const char* missing = !playerCar  ? "vehicle to follow"
                          : !carRigid ? "rigid body on its vehicle"
                          : !cam      ? "Camera"
                                      : "";
    return missing_->AllPresent(*this, missing);
}

void VehCarCamera::Update() {
    // Start looks only for a car controller and only once; this search by tag repeats each frame
    // until a vehicle turns up.
    if (!playerCar) {
        if (const auto bus = engine::GameObject::FindWithTag("bus")) playerCar = &bus->transform();
    }
    // Fetched anew each frame so that the body belongs to the current vehicle even after playerCar
    // is changed.
    if (playerCar) carRigid = playerCar->GetComponent<engine::Rigidbody>();
    if (!Ready()) return;

    const Vector3 velocity = carRigid->velocity();
    const float slide = playerCar->InverseTransformDirection(velocity).x;
    // The roll goes against the slide: at 12 m/s to the vehicle's right the stored value eases
    // towards -12, and LateUpdate shows at most -10.
    tiltAngle = MoveBy(tiltAngle, ClampSafe(-slide, -kMaxTiltTarget, kMaxTiltTarget),
                       Rate(kTiltRate, engine::Time::deltaTime()));
    const float speed = velocity.magnitude() * kSpeedUnitsPerMetrePerSecond;
    // With the default 50 and 70 degrees, 25 m/s is 75 speed units, half of the full 150, which
    // gives 60 degrees.
    cam->SetFieldOfView(minimumFOV +
                        (maximumFOV - minimumFOV) * detail::Clamp01Safe(speed / kFullFieldOfViewSpeed));
}

void VehCarCamera::LateUpdate() {
    if (!Ready()) return;
    const engine::Transform& car = *playerCar;
    engine::Transform& self = transform();
    const float dt = engine::Time::deltaTime();
    const Vector3 velocity = carRigid->velocity();
    const float speed = velocity.magnitude() * kSpeedUnitsPerMetrePerSecond;

    float wantedYaw = car.eulerAngles().y;
    // Uses the signed speed along the vehicle's nose, not the magnitude: backing at 4 m/s gives
    // -12, which is below -10, so the camera swings to the front.
    if (car.InverseTransformDirection(velocity).z * kSpeedUnitsPerMetrePerSecond < kTurnAroundReverseSpeed)
        wantedYaw += 180.0f;
    // At 20 speed units the rate is 3 x 0.5 = 1.5, and at rest it is 0. A rate set by hand holds
    // only with useSmoothRotation off.
    if (useSmoothRotation) rotationDamping = kSmoothYawRate * detail::Clamp01Safe(speed / kFullYawRateSpeed);
    const float currentYaw = self.eulerAngles().y;
    // DeltaAngle gives the shortest signed turn, so going from 350 to 10 is +20 rather than -340,
    // and a wanted yaw above 360 needs no wrapping.
    const float yaw =
        currentYaw + engine::Mathf::DeltaAngle(currentYaw, wantedYaw) * Rate(rotationDamping, dt);

    // One metre lower at rest, full height from 20 speed units.
    const float wantedHeight =
        car.position().y + height + (detail::Clamp01Safe(speed / kFullHeightSpeed) - 1.0f);
    // Only yaw and height are eased; the distance is exact every frame. The offset uses yaw alone,
    // so the vehicle's pitch and roll do not swing the camera.
    Vector3 position = car.position() - engine::Quaternion::Euler(0, yaw, 0) * Vector3::forward * distance;
    // Replaces the height from the line above, easing from the camera's present height, which must
    // be read before SetPosition overwrites it.
    position.y = MoveBy(self.position().y, wantedHeight, Rate(heightDamping, dt));
    self.SetPosition(position);

    self.LookAt(car.position() + Vector3::up * heightOffset);
    const Vector3 angles = self.eulerAngles();
    // The roll has to follow LookAt, which sets the whole rotation and would wipe it out.
    self.SetEulerAngles({angles.x, angles.y, ClampSafe(tiltAngle, -kMaxRoll, kMaxRoll)});
}

// Does nothing without a main camera or when that camera has no chase component; VehCamManager
// reads the same two values again at each mode change.
void VehCarCameraConfig::OnEnable() {
    engine::Camera* main = engine::Camera::main();
    if (main == nullptr) return;
    if (const auto chase = main->GetComponent<VehCarCamera>()) {
        chase->distance = distance;
        chase->height = height;
    }
}

}  // namespace vehicle
