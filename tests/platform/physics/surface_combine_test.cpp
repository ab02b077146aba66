// Friction and bounciness where two colliders touch: the averages of their surfaces, checked
// against first principles (a sliding box stops in v^2 / (2 mu g), a ball bounces back to e^2 of
// its drop), and combined by each world for itself.

#include "platform/physics/surface_combine.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "platform/scene/resources.h"
#include "tests/platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::Vector3;

constexpr float kG = 9.81f;

class SurfaceCombineTest : public PhysicsTest {
  protected:
    static engine::Ref<engine::PhysicMaterial> Surface(const std::string& name, float friction,
                                                       float bounciness) {
        auto material = engine::Resources::Add(name, std::make_unique<engine::PhysicMaterial>(name));
        material->dynamicFriction = friction;
        material->bounciness = bounciness;
        return material;
    }
};

// Each pair tells the average apart from the product, the smaller and the larger of the two.
struct SlideCase {
    float box, ground;
};

TEST_F(SurfaceCombineTest, ASlidingBoxStopsWhereTheAverageFrictionStopsIt) {
    for (const SlideCase c : {SlideCase{0.2f, 0.6f}, SlideCase{0.0f, 0.8f}, SlideCase{0.7f, 0.3f}}) {
        engine::GameObject& ground = Ground();
        ground.GetComponent<engine::BoxCollider>()->SetSharedMaterial(Surface("Ground", c.ground, 0.0f));
        engine::GameObject& box = Box("Box", {0, 0.25f, 0}, {2, 0.5f, 2});
        box.GetComponent<engine::BoxCollider>()->SetSharedMaterial(Surface("Box", c.box, 0.0f));
        engine::Rigidbody& body = Body(box, 10.0f);
        body.SetAngularDrag(0.0f);
        Step(20);
        const float start = box.transform().position().x;
        constexpr float kSpeed = 4.0f;
        body.SetVelocity({kSpeed, 0, 0});
        Step(250);
        const float mu = 0.5f * (c.box + c.ground);
        const float expected = kSpeed * kSpeed / (2.0f * mu * kG);
        EXPECT_LT(body.velocity().magnitude(), 0.01f) << c.box << " on " << c.ground;
        EXPECT_NEAR(box.transform().position().x - start, expected, 0.05f * expected)
            << c.box << " on " << c.ground;
        engine::Engine::Reset(clock_);
    }
}

TEST_F(SurfaceCombineTest, ABallBouncesBackToTheSquareOfTheAverageBounciness) {
    engine::GameObject& ground = Ground();
    ground.GetComponent<engine::BoxCollider>()->SetSharedMaterial(Surface("Ground", 0.6f, 0.2f));
    constexpr float kDrop = 2.0f;
    engine::GameObject& ball = engine::GameObject::Create("Ball");
    ball.transform().SetPosition({0, kDrop + 0.5f, 0});
    ball.AddComponent<engine::SphereCollider>().SetSharedMaterial(Surface("Ball", 0.6f, 0.8f));
    engine::Rigidbody& body = Body(ball);
    bool bounced = false;
    float apex = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Step();
        bounced |= body.velocity().y > 0.0f;
        if (bounced) apex = std::max(apex, ball.transform().position().y - 0.5f);
    }
    const float e = 0.5f * (0.8f + 0.2f);
    EXPECT_NEAR(apex, e * e * kDrop, 0.1f * e * e * kDrop);
}

// Bullet's process-wide hooks stay as Bullet has them, so another Bullet world in the process (a
// benchmark's, a tool's) combines by its own rule.
TEST_F(SurfaceCombineTest, OurWorldLeavesBulletsProcessWideCombineHooksAlone) {
    const ContactAddedCallback added = gContactAddedCallback;
    const CalculateCombinedCallback friction = gCalculateCombinedFrictionCallback;
    const CalculateCombinedCallback restitution = gCalculateCombinedRestitutionCallback;
    Ground();
    Body(Box("Box", {0, 0.6f, 0}, {1, 1, 1}));
    Step(10);
    EXPECT_EQ(gContactAddedCallback, added);
    EXPECT_EQ(added, nullptr);
    EXPECT_EQ(gCalculateCombinedFrictionCallback, friction);
    EXPECT_EQ(gCalculateCombinedRestitutionCallback, restitution);
}

}  // namespace
}  // namespace physics_test
