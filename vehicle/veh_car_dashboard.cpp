// VehCarController: feeding the scene's dashboard (display values and the two needles).

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "vehicle/veh_car_controller.h"
#include "vehicle/veh_math.h"

namespace vehicle {

using detail::Clamp01Safe;
using detail::Ratio;

namespace {
// Changes only the needle's z angle and keeps x and y, so a tilted panel stays tilted. The sign is
// flipped: an angle of 90 is written as -90.
void SetNeedle(engine::Transform& needle, float angle) {
    const engine::Vector3 euler = needle.eulerAngles();
    needle.SetEulerAngles({euler.x, euler.y, -angle});
}
}  // namespace

// Finds the scene's dashboard and keeps the needle pair of the chosen type. The other pair isn't
// touched, and Dashboard selects by the same _dashboardType, so a type changed later needs another
// init for its needles to move.
void VehCarController::DashboardInit() {
    UIInputs = engine::Object::FindObjectOfType<VehDashboardInputs>();
    if (!UIInputs) {
        engine::Debug::LogError(
            "VehDashboardInputs not found! Ensure your scene has UI or NGUI canvas with VehDashboardInputs "
            "script. "
            "You can use ready to use prefabs in Prefabs folder.");
        dashBoard = false;
        return;
    }
    // Comes before the needle fields are copied below.
    UIInputs->GetNeedles();
    if (_dashboardType == DashboardType::NGUIDashboard) {
        RPMNeedleNGUI = UIInputs->RPMNeedleNGUI;
        KMHNeedleNGUI = UIInputs->KMHNeedleNGUI;
    } else {
        RPMNeedle = UIInputs->RPMNeedleUI;
        KMHNeedle = UIInputs->KMHNeedleUI;
    }
}

// Copies the current engine and speed values to the dashboard object, then turns the needles. It
// reads engineRPM and speed as Engine left them.
void VehCarController::Dashboard() {
    const bool ngui = _dashboardType == DashboardType::NGUIDashboard;
    if (!UIInputs) {
        engine::Debug::LogError(ngui ? "If you gonna use NGUI Dashboard, your NGUI Root must have "
                                       "''VehNGUIDashboardInputs''. First be sure "
                                       "your NGUI Root has ''VehNGUIDashboardInputs''."
                                     : "If you gonna use UI Dashboard, your Canvas Root must have "
                                       "''VehUIDashboardInputs''. First be sure "
                                       "your Canvas Root has ''VehUIDashboardInputs''.");
        dashBoard = false;
        return;
    }
    VehDashboardInputs& board = *UIInputs;
    board.RPM = engineRPM;
    board.KMH = speed;
    // The reverse display follows the front left wheel's actual turning, not the reversing flag;
    // the margin of 10 rpm keeps a slight roll back from showing as -1.
    board.Gear = FrontLeftWheelCollider->rpm() <= -10.0f ? -1.0f : static_cast<float>(currentGear);

    // With engine limits of 900 and 6000, 4050 rpm gives (4050 - 600) / 6900 = 0.5, halfway
    // between the needle's end angles.
    rpmNeedleRotation = minimumRPMNeedleAngle +
                        (maximumRPMNeedleAngle - minimumRPMNeedleAngle) *
                            Clamp01Safe(Ratio(engineRPM - minEngineRPM / 1.5f, minEngineRPM + maxEngineRPM));
    kmhNeedleRotation = minimumKMHNeedleAngle +
                        (maximumKMHNeedleAngle - minimumKMHNeedleAngle) * Clamp01Safe(Ratio(speed, maxspeed));
    // Only the rev needle is smoothed; the speed needle is set straight from its target.
    smoothedRpmNeedleRotation = detail::MoveBy(smoothedRpmNeedleRotation, rpmNeedleRotation,
                                               detail::Rate(5.0f, engine::Time::deltaTime()));

    // The NGUI fields hold components whose transform must be fetched, while the UI fields hold
    // the transforms themselves. A missing needle ends up as nullptr and is skipped.
    engine::Transform* rpm = ngui ? (RPMNeedleNGUI ? &RPMNeedleNGUI->transform() : nullptr) : RPMNeedle.get();
    engine::Transform* kmh = ngui ? (KMHNeedleNGUI ? &KMHNeedleNGUI->transform() : nullptr) : KMHNeedle.get();
    if (rpm != nullptr) SetNeedle(*rpm, smoothedRpmNeedleRotation);
    if (kmh != nullptr) SetNeedle(*kmh, kmhNeedleRotation);
}

}  // namespace vehicle
