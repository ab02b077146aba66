#pragma once
// Shared by the physics tests: an engine booted as the game boots (engine::Player) on a virtual clock,
// so each test has a fresh Bullet world and default settings, object builders, and a script that
// journals the trigger and collision messages it gets.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/player.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/time.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "tests/support/log_capture.h"

namespace physics_test {

using Journal = std::vector<std::string>;

// Writes "<label>.<Message>:<other object>" for each physics message.
class ContactLog : public engine::MonoBehaviour {
  public:
    ContactLog(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

    void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider& other) override { stays++, (void)other; }
    void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(engine::Collision& collision) override {
        Note("CollisionEnter", *collision.collider());
        lastTag = collision.tag();
        lastRelativeVelocity = collision.relativeVelocity();
        lastContacts = collision.contactCount();
        if (lastContacts > 0) lastNormal = collision.GetContact(0).normal;
    }
    void OnCollisionExit(engine::Collision& collision) override {
        Note("CollisionExit", *collision.collider());
    }

    int stays = 0;
    std::string lastTag;
    engine::Vector3 lastRelativeVelocity;
    engine::Vector3 lastNormal;
    int lastContacts = 0;

  private:
    void Note(const char* message, engine::Collider& other) {
        journal_->push_back(label_ + "." + message + ":" + other.gameObject().name());
    }
    Journal* journal_;
    std::string label_;
};

class PhysicsTest : public ::testing::Test {
  protected:
    static void Step(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Physics::Simulate(0.02f);
    }
    // Whole frames of one fixed step each (FixedUpdate, physics, deferred destroys).
    void RunFrames(int count) { player_.RunFrames(count, 0.02); }

    static engine::GameObject& Box(const std::string& name, engine::Vector3 position, engine::Vector3 size) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }
    static engine::GameObject& Ground() { return Box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }
    static engine::Rigidbody& Body(engine::GameObject& object, float mass = 1.0f) {
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetMass(mass);
        return body;
    }

    std::shared_ptr<engine::VirtualClock> clock_ = std::make_shared<engine::VirtualClock>();
    testing_support::LogCapture log_;
    Journal journal_;
    engine::Player player_{{.clock = clock_}};  // last: it shuts down before the journal goes
};

}  // namespace physics_test
