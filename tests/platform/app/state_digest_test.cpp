// The state digest tells runs apart by what a player would see differ: an object moved by a bit,
// turned, switched off, or the run at another frame; the same state gives the same digest.
#include "platform/app/state_digest.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/player.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace {

TEST(StateDigest, ChangesWithAnyObjectsPoseActivityOrTheFrame) {
    engine::Player player;
    engine::GameObject& bus = engine::GameObject::Create("Bus");
    engine::GameObject::Create("Wheel").transform().SetParent(&bus.transform());
    const std::uint64_t start = engine::StateDigest();
    EXPECT_EQ(engine::StateDigest(), start);

    bus.transform().SetLocalPosition({0, 0, std::nextafter(0.0f, 1.0f)});
    const std::uint64_t moved = engine::StateDigest();
    EXPECT_NE(moved, start);
    bus.transform().SetLocalPosition({});
    EXPECT_EQ(engine::StateDigest(), start);

    bus.transform().GetChild(0).SetLocalRotation(engine::Quaternion::Euler(0, 0.001f, 0));
    EXPECT_NE(engine::StateDigest(), start);
    bus.transform().GetChild(0).SetLocalRotation(engine::Quaternion::identity);
    bus.transform().GetChild(0).gameObject().SetActive(false);
    EXPECT_NE(engine::StateDigest(), start);
    bus.transform().GetChild(0).gameObject().SetActive(true);
    EXPECT_EQ(engine::StateDigest(), start);

    player.RunFrame(1.0 / 60.0);
    EXPECT_NE(engine::StateDigest(), start);
    EXPECT_EQ(engine::StateDigestText().size(), 16u);
}

}  // namespace
