// One four-wheel car on a terrain with a few static obstacles, stepped through our physics (sync,
// wheels, Bullet, write-back, contact messages) against a plain Bullet world holding the same
// bodies without wheels, in the same run; a second car case brakes to a stop halfway through each
// lap and stands on its brakes. Another case runs whole headless frames of a scripted drive; its
// "sim_seconds" rate is the simulated-to-real speed-up.
//
// Every case replays laps of kLapSteps steps from a freshly built scene (built with the clock
// stopped), so what is measured does not depend on how many iterations the library picks: run on,
// the plain body would slide off the terrain into a free fall with no contacts, and the car would
// end up stalled against a post.
//
// Two baselines: the one, the car's body without wheels sliding on the terrain (Bullet
// then also works out box-on-terrain contacts, which our car on its wheels does not have), and a
// stricter one, the same body carried at the car's ride height without gravity, which costs
// Bullet what it spends on our car's body; the second ratio is our whole overhead.

#include <benchmark/benchmark.h>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/app/player.h"
#include "platform/core/mono_behaviour.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain.h"
#include "platform/physics/terrain_collider.h"
#include "tests/platform/physics/test_car.h"

namespace {

constexpr int kResolution = 129;
constexpr float kSize = 512.0f;
constexpr float kHeight = 20.0f;
constexpr float kStep = 0.02f;
// 8 s: the car speeds up from rest to about 7 m/s, weaving, and stops short of the first post.
constexpr int kLapSteps = 400;

std::vector<float> Hills() {
    std::vector<float> heights(kResolution * kResolution);
    for (int z = 0; z < kResolution; ++z)
        for (int x = 0; x < kResolution; ++x)
            heights[z * kResolution + x] = 0.5f + 0.02f * std::sin(x * 0.11f) * std::cos(z * 0.07f);
    return heights;
}

const engine::Vector3 kObstacles[] = {{10, 11, 40}, {-12, 11, 80}, {6, 11, 120}, {-4, 11, 160}};

// Our world: terrain, obstacles and the test car, in an engine booted for it.
struct Scene {
    Scene() {
        auto data = std::make_shared<engine::TerrainData>();
        data->SetSize({kSize, kHeight, kSize});
        data->SetHeights(kResolution, Hills());
        engine::GameObject& terrain = engine::GameObject::Create("Terrain");
        terrain.transform().SetPosition({-kSize / 2, 0, -kSize / 2});
        terrain.AddComponent<engine::Terrain>().SetTerrainData(data);
        terrain.AddComponent<engine::TerrainCollider>().SetTerrainData(data);
        for (engine::Vector3 at : kObstacles) {
            engine::GameObject& post = engine::GameObject::Create("Post");
            post.transform().SetPosition(at);
            post.AddComponent<engine::BoxCollider>().SetSize({1, 2, 1});
        }
        car = physics_test::MakeTestCar({0, 11, 0});
        for (int i = 0; i < 100; ++i) engine::Physics::Simulate(kStep);
    }
    engine::Player player;
    physics_test::TestCar car;
};

// The same bodies in a bare Bullet world, set up as our world sets them up: height field,
// obstacles, and the car's box as a compound body about the same centre of mass, with the same
// friction and the same static-AABB and sleeping settings.
struct PlainBullet {
    explicit PlainBullet(bool aloft) : heights(Hills()) {
        for (float& h : heights) h *= kHeight;
        world.setGravity({0, -9.81f, 0});
        world.setForceUpdateAllAabbs(false);
        auto terrain = std::make_unique<btHeightfieldTerrainShape>(kResolution, kResolution, heights.data(),
                                                                   1.0f, 0.0f, kHeight, 1, PHY_FLOAT, false);
        terrain->setLocalScaling({kSize / (kResolution - 1), 1, kSize / (kResolution - 1)});
        AddStatic(std::move(terrain), btVector3(0, kHeight / 2, 0));
        for (engine::Vector3 at : kObstacles)
            AddStatic(std::make_unique<btBoxShape>(btVector3(0.5f, 1, 0.5f)), {at.x, at.y, at.z});
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(1.25f, 0.8f, 5.0f)));
        auto body = std::make_unique<btCompoundShape>(false);
        body->addChildShape(btTransform(btQuaternion::getIdentity(), {0, 0.7f, 0}), shapes.back().get());
        btVector3 inertia;
        body->calculateLocalInertia(6000.0f, inertia);
        car = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(6000.0f, nullptr, body.get(), inertia));
        shapes.push_back(std::move(body));
        // Aloft, the centre of mass sits where the car's does on its wheels at rest.
        car->setWorldTransform(btTransform(btQuaternion::getIdentity(), {0, aloft ? 10.64f : 11.5f, 0}));
        car->setFriction(kFriction);
        car->setSleepingThresholds(0.05f, 0.05f);
        world.addRigidBody(car.get());
        if (aloft) car->setGravity({0, 0, 0});
        for (int i = 0; i < 100; ++i) world.stepSimulation(kStep, 0, kStep);
    }
    ~PlainBullet() {
        world.removeRigidBody(car.get());
        for (auto& object : statics) world.removeCollisionObject(object.get());
    }
    void AddStatic(std::unique_ptr<btCollisionShape> shape, btVector3 at) {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        object->setFriction(kFriction);
        world.addCollisionObject(object.get());
        shapes.push_back(std::move(shape));
        statics.push_back(std::move(object));
    }

    static constexpr float kFriction = 0.6f;  // the default material's
    std::vector<float> heights;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::unique_ptr<btRigidBody> car;
};

// Builds a fresh T at the start of every lap, with the clock stopped.
template <typename T, typename... Args>
T& Lap(benchmark::State& state, std::unique_ptr<T>& scene, int& step, Args... args) {
    if (!scene || step == kLapSteps) {
        state.PauseTiming();
        scene.reset();  // first: a scene's teardown resets the engine the next one is built in
        scene = std::make_unique<T>(args...);
        step = 0;
        state.ResumeTiming();
    }
    ++step;
    return *scene;
}

void StepPlainBullet(benchmark::State& state, bool aloft) {
    std::unique_ptr<PlainBullet> bullet;
    int step = 0;
    for (auto _ : state) {
        PlainBullet& plain = Lap(state, bullet, step, aloft);
        // Keep the body moving so it never sleeps.
        plain.car->setLinearVelocity({0, aloft ? 0.0f : plain.car->getLinearVelocity().y(), 5});
        plain.car->activate();
        plain.world.stepSimulation(kStep, 0, kStep);
    }
}

void BM_BulletStepNoWheels(benchmark::State& state) {
    StepPlainBullet(state, false);
}
BENCHMARK(BM_BulletStepNoWheels);

void BM_BulletStepBodyAloft(benchmark::State& state) {
    StepPlainBullet(state, true);
}
BENCHMARK(BM_BulletStepBodyAloft);

void BM_PhysicsStepFourWheelCar(benchmark::State& state) {
    std::unique_ptr<Scene> scene;
    int step = 0;
    for (auto _ : state) {
        const physics_test::TestCar& car = Lap(state, scene, step).car;
        car.Drive(1500.0f);
        car.Steer(15.0f * std::sin(step * 0.01f));
        engine::Physics::Simulate(kStep);
    }
}
BENCHMARK(BM_PhysicsStepFourWheelCar);

// The same laps braked from halfway: the car stops at its brakes' rate and stands on them, kept
// awake as a bus waiting with its engine running is, so the brake's solve with the tyre and the
// standing body's holding are measured on top of the drive.
void BM_PhysicsStepFourWheelCarBraking(benchmark::State& state) {
    std::unique_ptr<Scene> scene;
    int step = 0;
    for (auto _ : state) {
        const physics_test::TestCar& car = Lap(state, scene, step).car;
        const bool braking = step > kLapSteps / 2;
        car.Drive(braking ? 0.0f : 1500.0f);
        car.Brake(braking ? 3000.0f : 0.0f);
        car.Steer(15.0f * std::sin(step * 0.01f));
        car.body->WakeUp();
        engine::Physics::Simulate(kStep);
    }
}
BENCHMARK(BM_PhysicsStepFourWheelCarBraking);

// Drives the car from FixedUpdate, as the game's controller does.
class Driver final : public engine::MonoBehaviour {
  public:
    explicit Driver(physics_test::TestCar car) : car_(car) {}

  private:
    void FixedUpdate() override {
        car_.Drive(1500.0f);
        car_.Steer(15.0f * std::sin(++steps_ * 0.01f));
    }
    physics_test::TestCar car_;
    int steps_ = 0;
};

// A scene whose car drives itself.
struct DrivenScene : Scene {
    DrivenScene() { car.root->AddComponent<Driver>(car); }
};

void BM_HeadlessDriveFrames(benchmark::State& state) {
    std::unique_ptr<DrivenScene> scene;
    int step = 0;
    for (auto _ : state) {
        Lap(state, scene, step).player.RunFrame(kStep);
    }
    state.counters["sim_seconds"] =
        benchmark::Counter(kStep * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessDriveFrames);

}  // namespace
