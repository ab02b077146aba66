// Trigger and collision messages: once per pair of objects, with exits on disable and destroy.

#include <algorithm>
#include <utility>

#include "tests/platform/physics/physics_fixture.h"

namespace physics_test {
namespace {

using engine::Vector3;

// Zone and bus write to one shared journal, in entries of the form "zone.TriggerEnter:Part": the
// script's label, the message, and the name of the other object. The zone sees the collider's
// object, a "Part", while the bus sees "Zone".
class ContactMessagesTest : public PhysicsTest {
  protected:
    // A static trigger zone with a journaling script.
    engine::GameObject& Zone(Vector3 position) {
        engine::GameObject& zone = Box("Zone", position, {4, 4, 4});
        zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        zone.AddComponent<ContactLog>(journal_, "zone");
        return zone;
    }
    // A kinematic "bus" made of two box colliders in children, journaling on its root.
    engine::GameObject& Bus(Vector3 position) {
        // The body and the script sit on the root and the colliders on the children, so messages
        // for either part have to be gathered at the root. Being kinematic, the bus stays where a
        // test puts it.
        engine::GameObject& bus = engine::GameObject::Create("Bus");
        bus.transform().SetPosition(position);
        for (float z : {-1.0f, 1.0f}) {
            engine::GameObject& part = engine::GameObject::Create("Part");
            part.transform().SetParent(&bus.transform(), false);
            part.transform().SetLocalPosition({0, 0, z});
            part.AddComponent<engine::BoxCollider>();
        }
        Body(bus).SetIsKinematic(true);
        bus.AddComponent<ContactLog>(journal_, "bus");
        return bus;
    }
    // Matches whole entries only, so a wrong label or object name counts as 0.
    long Count(const std::string& entry) const { return std::count(journal_.begin(), journal_.end(), entry); }
};

TEST_F(ContactMessagesTest, ACompoundBodyMovedByItsTransformEntersAndLeavesOnce) {
    engine::GameObject& zone = Zone({0, 0, 0});
    engine::GameObject& bus = Bus({0, 0, -10});
    Step();
    EXPECT_TRUE(journal_.empty());
    // Moved through the transform, not by the body's velocity; the next step has to notice the new
    // overlap.
    bus.transform().SetPosition({0, 0, 0});  // both parts inside at once
    Step();
    EXPECT_EQ(Count("zone.TriggerEnter:Part"), 1);
    EXPECT_EQ(Count("bus.TriggerEnter:Zone"), 1);
    // The total rules out further entries, such as a second enter for the other part.
    EXPECT_EQ(journal_.size(), 2u);
    Step(3);
    // One stay per step, and none for the step that sent the enter, which would have made it 4.
    EXPECT_EQ(zone.GetComponent<ContactLog>()->stays, 3);
    bus.transform().SetPosition({0, 0, 10});
    Step();
    EXPECT_EQ(Count("zone.TriggerExit:Part"), 1);
    EXPECT_EQ(Count("bus.TriggerExit:Zone"), 1);
    EXPECT_EQ(journal_.size(), 4u);
}

// Each pass builds its own zone and bus, and the journal is cleared so that the counts start from
// zero.
TEST_F(ContactMessagesTest, DisablingOrDestroyingTheZoneWhileInsideSendsTheExit) {
    for (bool destroy : {false, true}) {
        journal_.clear();
        engine::GameObject& zone = Zone({0, 0, 0});
        engine::GameObject& bus = Bus({0, 0, 0});
        Step();
        ASSERT_EQ(Count("bus.TriggerEnter:Zone"), 1);
        if (destroy) {
            engine::Object::Destroy(zone);
            // Destroy is deferred, so a frame has to run before the zone is gone. Disabling the
            // collider needs neither a frame nor a step: the exit is sent within the call.
            RunFrames(1);
        } else {
            zone.GetComponent<engine::BoxCollider>()->SetEnabled(false);
        }
        EXPECT_EQ(Count("bus.TriggerExit:Zone"), 1) << destroy;
        Step(2);
        EXPECT_EQ(Count("bus.TriggerEnter:Zone"), 1) << destroy;  // no re-entry
        // The next pass creates its objects at the same place, so anything left behind would
        // overlap them. In the destroy pass the zone is already gone.
        engine::Object::DestroyImmediate(bus);
        if (!destroy) engine::Object::DestroyImmediate(zone);
    }
}

TEST_F(ContactMessagesTest, ACompoundBodyLeavesOnlyWhenItsLastColliderLeaves) {
    Zone({0, 0, 0});
    engine::GameObject& bus = Bus({0, 0, 0});
    Step();
    // The rear part is still inside, so the pair remains in contact and the step must not send an
    // exit.
    bus.transform().GetChild(0).gameObject().SetActive(false);
    Step();
    EXPECT_EQ(Count("bus.TriggerExit:Zone"), 0);
    bus.transform().GetChild(1).gameObject().SetActive(false);
    // Checked without a step in between: switching off the last collider sends the exit at once.
    EXPECT_EQ(Count("bus.TriggerExit:Zone"), 1);
    EXPECT_EQ(Count("zone.TriggerExit:Part"), 1);
}

// Destroys another object at once when told of an exit.
class DestroyOnExit : public engine::MonoBehaviour {
  public:
    explicit DestroyOnExit(engine::GameObject& victim) : victim_(&victim) {}
    void OnTriggerExit(engine::Collider&) override {
        // The pointer is cleared before the object is destroyed, so an exit caused by that
        // destruction finds null and does not destroy it twice. The victim must still exist when
        // the first exit arrives.
        if (victim_ != nullptr) engine::Object::DestroyImmediate(*std::exchange(victim_, nullptr));
    }

  private:
    engine::GameObject* victim_;
};

// The exits of a body that leaves go out once the world is done taking its colliders out, so a
// script may answer them by destroying another of those colliders.
TEST_F(ContactMessagesTest, AScriptMayDestroyALeavingBodysColliderWhenToldOfItsExit) {
    engine::GameObject& zone = Zone({0, 0, 0});
    engine::GameObject& bus = Bus({0, 0, 0});
    engine::GameObject& front = bus.transform().GetChild(0).gameObject();
    engine::GameObject& rear = bus.transform().GetChild(1).gameObject();
    zone.AddComponent<DestroyOnExit>(front);
    Step();
    ASSERT_EQ(Count("zone.TriggerEnter:Part"), 1);
    // Removing the body takes both colliders out of it and sends the zone its exit, whose handler
    // destroys the front part while this call is still running.
    engine::Object::DestroyImmediate(*bus.GetComponent<engine::Rigidbody>());
    EXPECT_EQ(Count("zone.TriggerExit:Part"), 1);
    EXPECT_EQ(bus.transform().childCount(), 1);
    Step(2);
    EXPECT_EQ(Count("zone.TriggerEnter:Part"), 1);  // the rest is static now, as the zone
    // The ray falls from y = 5 at z = 1, where the rear part sits, and ignores triggers, so the
    // zone cannot be what it hits. This shows that the remaining collider is still in the world
    // without its body.
    EXPECT_TRUE(engine::Physics::Raycast({0, 5, 1}, Vector3::down, 10.0f, ~0,
                                         engine::QueryTriggerInteraction::Ignore));
    // Nothing is checked afterwards: removing the last part and stepping once more only has to run
    // through.
    engine::Object::DestroyImmediate(rear);
    Step();
}

// Zone and post overlap, but neither has a rigidbody, so no message is sent even after several
// steps.
TEST_F(ContactMessagesTest, StaticAgainstStaticNeverTriggers) {
    Zone({0, 0, 0});
    Box("Post", {0, 0, 0}, {1, 1, 1});
    Step(3);
    EXPECT_TRUE(journal_.empty());
}

TEST_F(ContactMessagesTest, CollisionEnterCarriesTheOtherTagAndRelativeVelocityOnce) {
    // Without gravity the ball flies straight along z and meets the wall head on.
    engine::Physics::SetGravity(Vector3::zero);
    engine::GameObject& wall = Box("Wall", {0, 0, 5}, {10, 10, 1});
    wall.SetTag("hit");
    wall.AddComponent<ContactLog>(journal_, "wall");
    engine::GameObject& ball = engine::GameObject::Create("Ball");
    ball.AddComponent<engine::SphereCollider>();
    engine::Rigidbody& body = Body(ball);
    auto& log = ball.AddComponent<ContactLog>(journal_, "ball");
    Step();
    body.SetVelocity({0, 0, 10});
    Step(40);
    EXPECT_EQ(Count("ball.CollisionEnter:Wall"), 1);
    EXPECT_EQ(Count("wall.CollisionEnter:Ball"), 1);
    EXPECT_EQ(log.lastTag, "hit");
    // The other object's velocity minus the ball's own: 0 - 10 = -10. The tolerance leaves room
    // for small changes before the contact.
    EXPECT_NEAR(log.lastRelativeVelocity.z, -10.0f, 0.5f);  // the wall coming at the ball
    EXPECT_GT(log.lastContacts, 0);
    EXPECT_LT(log.lastNormal.z, -0.9f);  // from the wall towards the ball
}

TEST_F(ContactMessagesTest, ARestingContactStaysEnteredAndLeavesWhenLifted) {
    Ground().SetTag("ground");
    engine::GameObject& box = Box("Box", {0, 0.6f, 0}, {1, 1, 1});
    engine::Rigidbody& body = Body(box);
    box.AddComponent<ContactLog>(journal_, "box");
    // Enough steps for the box to drop and come to rest; exactly one enter means that resting does
    // not break the contact and open it again.
    Step(150);
    EXPECT_EQ(Count("box.CollisionEnter:Ground"), 1);
    EXPECT_EQ(Count("box.CollisionExit:Ground"), 0);
    box.transform().SetPosition({0, 5, 0});
    // Cleared along with the move, so that no leftover speed affects the step that has to report
    // the exit.
    body.SetVelocity({0, 0, 0});
    Step();
    EXPECT_EQ(Count("box.CollisionExit:Ground"), 1);
}

}  // namespace
}  // namespace physics_test
