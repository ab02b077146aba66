/*
 * Moves rigidbodies through fixed steps of 0.02 s and compares the velocity and place they reach
 * with values worked out by hand. Several tests turn gravity off so that only the effect under
 * test acts, step once, then push the body or set its velocity and step again. Step also carries a
 * changed transform into the world and writes the simulated pose back, so the results of motion
 * are read after it. Tests with a Ground let bodies fall until they rest, and the last one copies
 * a body in mid-fall and steps both.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include "platform/scene/resources.h"
#include "tests/platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::Vector3;

class RigidbodyTest : public PhysicsTest {};

TEST_F(RigidbodyTest, ABoxFallsAndComesToRestOnTheGround) {
    Ground();
    engine::GameObject& box = Box("Box", {0, 3, 0}, {1, 1, 1});
    engine::Rigidbody& body = Body(box);
    Step(10);
    EXPECT_LT(box.transform().position().y, 3.0f);
    // Ten steps are 0.2 s, which at 9.81 m/s^2 gives about -1.96 m/s.
    EXPECT_LT(body.velocity().y, -1.0f);
    Step(300);
    // The ground's top is at y = 0, so a box 1 m high rests with its centre at 0.5.
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
    EXPECT_LT(body.velocity().magnitude(), 0.05f);
}

TEST_F(RigidbodyTest, DragDividesVelocityByOnePlusDragTimesStepEachStep) {
    engine::Physics::SetGravity(Vector3::zero);
    engine::GameObject& ball = engine::GameObject::Create("Ball");
    ball.AddComponent<engine::SphereCollider>();
    engine::Rigidbody& body = Body(ball);
    body.SetDrag(2.0f);
    body.SetAngularDrag(0.0f);
    Step();
    body.SetVelocity({10, 0, 0});
    Step(5);
    // Each step divides by 1 + 2 * 0.02 = 1.04, leaving about 8.22 after five. Multiplying by 1 -
    // 0.04 instead would leave about 8.15, well outside the tolerance.
    EXPECT_NEAR(body.velocity().x, 10.0f / std::pow(1.04f, 5.0f), 1e-3f);
}

TEST_F(RigidbodyTest, ForceModesScaleByMassAndStepAsTheOriginalEngine) {
    engine::Physics::SetGravity(Vector3::zero);
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step of pushing 10 on 2 kg
    };
    // Force gives 10 * 0.02 / 2 = 0.1 and Acceleration leaves out the mass, 10 * 0.02 = 0.2.
    // Impulse leaves out the step, 10 / 2 = 5, and VelocityChange leaves out both.
    for (const Case c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                         Case{ForceMode::Impulse, 5.0f}, Case{ForceMode::VelocityChange, 10.0f}}) {
        engine::GameObject& ball = engine::GameObject::Create("Ball");
        ball.AddComponent<engine::SphereCollider>();
        engine::Rigidbody& body = Body(ball, 2.0f);
        body.SetAngularDrag(0.0f);
        Step();
        body.AddForce({10, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(body.velocity().x, c.expected, 1e-4f) << int(c.mode);
        // Every ball is created at the origin; one left behind would overlap the next and push it.
        // The removal has to be immediate because Step runs no frame that would carry out a
        // deferred destroy.
        engine::Object::DestroyImmediate(ball);
    }
}

TEST_F(RigidbodyTest, ForceAtAnOffsetTurnsTheBodyAndTheTransformFollows) {
    engine::Physics::SetGravity(Vector3::zero);
    engine::GameObject& box = Box("Box", {0, 0, 0}, {1, 1, 1});
    engine::Rigidbody& body = Body(box);
    Step();
    // The point lies outside the box, whose half size is 0.5: the force acts at any world point
    // given, not only on the surface.
    body.AddForceAtPosition({0, 0, 100}, {1, 0, 0});  // pushes +z at +x: turns about -y
    Step(3);
    EXPECT_LT(body.angularVelocity().y, 0.0f);
    EXPECT_GT(box.transform().position().z, 0.0f);
    // A rotation with |w| = 1 is no turn at all, so a smaller value shows that the spin reached
    // the transform.
    EXPECT_LT(std::fabs(box.transform().rotation().w), 1.0f);
}

TEST_F(RigidbodyTest, AngularSpeedIsCappedAtMaxAngularVelocity) {
    engine::Physics::SetGravity(Vector3::zero);
    engine::GameObject& box = Box("Box", {0, 0, 0}, {1, 1, 1});
    engine::Rigidbody& body = Body(box);
    body.SetMaxAngularVelocity(5.0f);
    Step();
    // Asks for 1000 rad/s regardless of inertia; the step must cut that to the limit of 5.
    body.AddTorque({0, 1000, 0}, ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(body.angularVelocity().magnitude(), 5.0f, 1e-3f);
}

TEST_F(RigidbodyTest, SettingTheTransformTeleportsAndKinematicTogglingKeepsThePlace) {
    engine::Physics::SetGravity(Vector3::zero);
    engine::GameObject& box = Box("Box", {0, 0, 0}, {1, 1, 1});
    engine::Rigidbody& body = Body(box);
    Step();
    body.SetVelocity({1, 0, 0});
    box.transform().SetPosition({0, 10, 0});
    Step();
    EXPECT_NEAR(box.transform().position().y, 10.0f, 1e-4f);
    // Moved to x = 0 and then carried on at 1 m/s for one step: 1 * 0.02 = 0.02.
    EXPECT_NEAR(box.transform().position().x, 0.02f, 1e-4f);  // velocity kept
    body.SetIsKinematic(true);
    const Vector3 held = box.transform().position();
    Step(5);
    EXPECT_TRUE(box.transform().position() == held);
    body.AddForce({100, 0, 0});  // a kinematic body takes no forces
    Step();
    EXPECT_TRUE(box.transform().position() == held);
    body.SetIsKinematic(false);
    Step();
    EXPECT_TRUE(box.transform().position() == held);
    // Neither the 1 m/s from before the body became kinematic nor the push it was given meanwhile
    // comes back when it is dynamic again.
    EXPECT_EQ(body.velocity().magnitude(), 0.0f);
}

TEST_F(RigidbodyTest, ChildCollidersFormOneBodyAroundTheirCentreOfMass) {
    Ground();
    engine::GameObject& root = engine::GameObject::Create("Dumbbell");
    root.transform().SetPosition({0, 2, 0});
    for (float x : {-1.0f, 1.0f}) {
        engine::GameObject& end = engine::GameObject::Create("End");
        // The ends get colliders but no body of their own, so the Rigidbody added to the root
        // afterwards takes both as its shape.
        end.transform().SetParent(&root.transform(), false);
        end.transform().SetLocalPosition({x, 0, 0});
        end.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    }
    engine::Rigidbody& body = Body(root);
    Step(200);
    EXPECT_NEAR(root.transform().position().y, 0.25f, 0.03f);  // rests on both ends, level
    EXPECT_NEAR(body.worldCenterOfMass().x, 0.0f, 1e-3f);
    // Two equal boxes at x = -1 and 1 balance at the root's origin.
    EXPECT_NEAR(body.centerOfMass().magnitude(), 0.0f, 1e-4f);
    body.SetCenterOfMass({0.5f, 0, 0});
    // Read without a step: the new centre counts at once, as an offset from the root.
    EXPECT_NEAR(body.worldCenterOfMass().x, root.transform().position().x + 0.5f, 1e-3f);
    EXPECT_NEAR(root.transform().position().y, 0.25f, 0.03f);  // the object does not jump
}

// Instantiate: the settings and the motion as it is at that moment are copied; the copy's place in
// the world and its colliders' material instances are its own.
TEST_F(RigidbodyTest, ACopyMovesAsTheOriginalDidAndKeepsItsOwnWorldStateAndMaterials) {
    const auto ice = engine::Resources::Add("Ice", std::make_unique<engine::PhysicMaterial>("Ice"));
    ice->dynamicFriction = 0.05f;
    engine::GameObject& box = Box("Box", {0, 10, 0}, {1, 1, 1});
    auto& collider = *box.GetComponent<engine::BoxCollider>();
    collider.SetSharedMaterial(ice);
    // Changes only this collider's instance; the shared "Ice" keeps 0.05, which is what the copy's
    // own instance must start from further down.
    collider.material().dynamicFriction = 0.9f;
    engine::Rigidbody& body = Body(box, 3.0f);
    body.SetDrag(0.5f);
    Step(10);
    const Vector3 falling = body.velocity();
    ASSERT_LT(falling.y, -1.0f);

    // Instantiating a component copies its whole object and returns the matching component of the
    // copy, so the new collider is reached through it.
    auto& copy = engine::Object::Instantiate(body, Vector3(5, 10, 0), engine::Quaternion::identity);
    EXPECT_FLOAT_EQ(copy.mass(), 3.0f);
    EXPECT_FLOAT_EQ(copy.drag(), 0.5f);
    EXPECT_EQ(copy.velocity(), falling);
    auto& copiedCollider = *copy.GetComponent<engine::BoxCollider>();
    EXPECT_EQ(copiedCollider.sharedMaterial().get(), ice.get());
    EXPECT_FLOAT_EQ(copiedCollider.material().dynamicFriction, 0.05f) << "a copy makes its own instance";
    EXPECT_NE(&copiedCollider.material(), &collider.material());

    Step();
    EXPECT_NEAR(copy.velocity().y, body.velocity().y, 1e-4f) << "both fall on from the same speed";
    EXPECT_NEAR(copy.transform().position().x, 5.0f, 1e-4f);
    // The copied collider must belong to the copy's body, not still point at the body it was
    // copied from.
    EXPECT_EQ(copiedCollider.attachedRigidbody().get(), &copy);
    // There is no ground in this test, so the only thing this ray can meet at x = 5 is the copy's
    // collider.
    EXPECT_TRUE(engine::Physics::Raycast({5, 20, 0}, Vector3::down, 20.0f));
}

}  // namespace
}  // namespace physics_test
