#include "platform/physics/terrain_shape.h"

#include <gtest/gtest.h>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using engine::detail::TerrainShape;

constexpr int kResolution = 17;
constexpr float kMaxHeight = 6.0f;

// Our exact ray test and Bullet's own, on the same bumpy, non-uniformly scaled field.
class TerrainShapeTest : public ::testing::Test {
  protected:
    TerrainShapeTest() : heights(kResolution * kResolution) {
        for (int z = 0; z < kResolution; ++z)
            for (int x = 0; x < kResolution; ++x)
                heights[z * kResolution + x] = 3.0f + 2.5f * std::sin(x * 0.9f) * std::cos(z * 0.6f);
        ours.setLocalScaling(kScale);
        bullet.setUseDiamondSubdivision(false);
        bullet.setLocalScaling(kScale);
        object.setCollisionShape(&bullet);
    }

    // Bullet's closest hit, as our ray test reports it (fraction, unit normal); -1 when it misses.
    float BulletRay(const btVector3& from, const btVector3& to, bool frontOnly, btVector3& normal) {
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        callback.m_flags = frontOnly ? unsigned(btTriangleRaycastCallback::kF_FilterBackfaces) : 0u;
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), &object, &bullet,
                                        btTransform::getIdentity(), callback);
        if (!callback.hasHit()) return -1.0f;
        normal = callback.m_hitNormalWorld.normalized();
        return callback.m_closestHitFraction;
    }

    const btVector3 kScale{1.5f, 1.2f, 0.8f};
    std::vector<float> heights;
    TerrainShape ours{kResolution, heights.data(), kMaxHeight};
    btHeightfieldTerrainShape bullet{kResolution, kResolution, heights.data(), 1.0f, 0.0f,
                                     kMaxHeight,  1,           PHY_FLOAT,      false};
    btCollisionObject object;
};

// Short steep rays like a wheel's, long shallow ones across many cells, rays from beneath and
// rays starting off the field: every one hits where Bullet's does, with the same normal.
TEST_F(TerrainShapeTest, HitsWhereBulletsOwnRayTestDoes) {
    std::uint32_t seed = 12345;
    auto random = [&](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    const float half = 0.5f * (kResolution - 1);
    int hits = 0, misses = 0;
    for (int i = 0; i < 400; ++i) {
        const btVector3 from(random(-1.3f, 1.3f) * half * kScale.x(), random(-4.0f, 5.0f),
                             random(-1.3f, 1.3f) * half * kScale.z());
        const btVector3 reach =
            i % 2 == 0 ? btVector3(random(-0.3f, 0.3f), random(-6.0f, 1.0f), random(-0.3f, 0.3f))
                       : btVector3(random(-20.0f, 20.0f), random(-6.0f, 3.0f), random(-20.0f, 20.0f));
        const btVector3 to = from + reach;
        for (const bool frontOnly : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "ray " << i << (frontOnly ? " front only" : " both sides"));
            btVector3 expectedNormal;
            const float expected = BulletRay(from, to, frontOnly, expectedNormal);
            const auto hit = ours.Raycast(from, to, 1.0f, frontOnly);
            ASSERT_EQ(hit.has_value(), expected >= 0.0f);
            if (!hit) {
                ++misses;
                continue;
            }
            ++hits;
            EXPECT_NEAR(hit->fraction, expected, 1e-4f);
            const btVector3 normal = hit->normal.normalized();
            EXPECT_NEAR(normal.x(), expectedNormal.x(), 1e-3f);
            EXPECT_NEAR(normal.y(), expectedNormal.y(), 1e-3f);
            EXPECT_NEAR(normal.z(), expectedNormal.z(), 1e-3f);
        }
    }
    // Both outcomes well represented, so the comparison means something.
    EXPECT_GT(hits, 150);
    EXPECT_GT(misses, 150);
}

// A hit no closer than the fraction already found is not reported.
TEST_F(TerrainShapeTest, ReportsNothingBeyondTheClosestFractionSoFar) {
    const btVector3 from(0.3f, 5.0f, 0.2f), to(0.3f, -5.0f, 0.2f);
    const auto hit = ours.Raycast(from, to, 1.0f, true);
    ASSERT_TRUE(hit);
    EXPECT_FALSE(ours.Raycast(from, to, hit->fraction, true));
    EXPECT_TRUE(ours.Raycast(from, to, hit->fraction + 1e-3f, true));
}

// A ray whose length overflows a float gives no cell to start from (the clang preset stops at a
// cast of that non-number to a cell index).
TEST_F(TerrainShapeTest, ARayLongerThanAFloatHoldsMissesWithoutHarm) {
    EXPECT_FALSE(ours.Raycast(btVector3(3e38f, 0.5f, 0.2f), btVector3(-3e38f, 0.5f, 0.2f), 1.0f, false));
}

}  // namespace
