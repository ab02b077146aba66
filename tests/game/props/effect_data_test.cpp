/*
 * Pins down how effect pointers are ordered by time, with NaN after every number and missing
 * entries last, and how an effect record starts out and loads from JSON. At builds records that
 * differ only in their time, and Key turns an entry into text that is equal for entries the order
 * treats as equal. Sorted lists can therefore be compared as text, whichever way round ties come
 * out.
 */
#include "game/props/effect_data.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/scene/bind_context.h"
#include "platform/scene/field_traits.h"
#include "tests/support/engine_harness.h"

namespace game {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

EffectData At(float seconds) {
    EffectData effect;
    effect.m_fTimeSec = seconds;
    return effect;
}

// An entry as the order sees it: its time, NaN or missing.
std::string Key(const EffectData* effect) {
    if (effect == nullptr) return "missing";
    if (std::isnan(effect->m_fTimeSec)) return "NaN";
    // -0 and 0 are one time and may come out either way round.
    return effect->m_fTimeSec == 0.0f ? "0" : fmt::format("{}", effect->m_fTimeSec);
}

TEST(EffectTimeComparer, OrdersByTimeThenNaNThenMissing) {
    // Negating NaN gives another NaN, usually with the other sign bit; the two must still compare
    // as equal.
    const EffectData one = At(1), two = At(2), otherOne = At(1), nan = At(kNaN), otherNan = At(-kNaN);
    const EffectData minusZero = At(-0.0f), zero = At(0.0f), low = At(-kInf), high = At(kInf);
    struct Case {
        const EffectData* a;
        const EffectData* b;
        int expected;
    };
    // Unequal pairs mostly appear both ways round to catch a one-sided answer. NaN against
    // infinity is the telling one: a plain < is false in both directions, but here NaN must come
    // after.
    const Case cases[] = {
        {nullptr, nullptr, 0}, {nullptr, &one, 1},   {&one, nullptr, -1}, {&one, &two, -1},
        {&two, &one, 1},       {&one, &otherOne, 0}, {&one, &one, 0},     {&minusZero, &zero, 0},
        {&low, &high, -1},     {&nan, &high, 1},     {&high, &nan, -1},   {&nan, &otherNan, 0},
        {&nan, &nan, 0},       {&nan, nullptr, -1},  {nullptr, &nan, 1},  {&low, &nan, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EffectTimeComparer::Compare(c.a, c.b), c.expected) << Key(c.a) << " vs " << Key(c.b);
    }
}

TEST(EffectTimeComparer, IsAStrictWeakOrderingSoEverySortAgrees) {
    std::vector<EffectData> effects;
    // The repeated 3 and NaN and the two zeros supply ties, while 1e-30 would wrongly tie with 0
    // if times were compared with a tolerance.
    for (float t : {3.0f, kNaN, -1.0f, 0.0f, -0.0f, kInf, 3.0f, -kInf, 0.5f, kNaN, 2.0f, 1e-30f})
        effects.push_back(At(t));
    std::vector<const EffectData*> entries;
    // Addresses are taken only once the vector is full, because a later push_back could move the
    // records and leave the pointers dangling.
    for (const EffectData& effect : effects) entries.push_back(&effect);
    entries.insert(entries.end(), {nullptr, nullptr});

    const EffectTimeComparer less;
    for (const EffectData* a : entries) {
        EXPECT_FALSE(less(a, a));
        for (const EffectData* b : entries) {
            EXPECT_EQ(EffectTimeComparer::Compare(a, b), -EffectTimeComparer::Compare(b, a));
            for (const EffectData* c : entries) {
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c)) << Key(a) << Key(b) << Key(c);
                }
                // Ties must carry over as well. With a bare < on the times, NaN would tie with
                // both 2 and 3 although 2 is less than 3, and std::sort has undefined behaviour on
                // such an order.
                const bool abSame = !less(a, b) && !less(b, a);
                const bool bcSame = !less(b, c) && !less(c, b);
                if (abSame && bcSame) {
                    EXPECT_TRUE(!less(a, c) && !less(c, a)) << Key(a) << Key(b) << Key(c);
                }
            }
        }
    }

    const std::vector<std::string> expected = {"-inf", "-1", "0",   "0",   "1e-30", "0.5",     "2",
                                               "3",    "3",  "inf", "NaN", "NaN",   "missing", "missing"};
    std::mt19937 random(12);
    // Even rounds use sort and odd ones stable_sort, 100 each, on an input shuffled anew. The
    // fixed seed makes a failing round repeatable.
    for (int round = 0; round < 200; ++round) {
        std::shuffle(entries.begin(), entries.end(), random);
        std::vector<const EffectData*> sorted = entries;
        if (round % 2 == 0) {
            std::sort(sorted.begin(), sorted.end(), less);
        } else {
            std::stable_sort(sorted.begin(), sorted.end(), less);
        }
        std::vector<std::string> keys;
        for (const EffectData* effect : sorted) keys.push_back(Key(effect));
        ASSERT_EQ(keys, expected) << "round " << round;
    }
}

TEST(EffectData, StartsAsANewRecordAndLoadsFromSceneData) {
    testing_support::EngineHarness harness;
    // Loaded before the read below, since "Effects" has to resolve to an object in this scene.
    harness.LoadFixture("game/props.json");
    const EffectData fresh;
    EXPECT_TRUE(fresh.m_bFoldoutOpen && fresh.m_bTransformFoldout && fresh.m_bSortingFoldout);
    EXPECT_EQ(fresh.m_fTimeSec, 0.0f);
    EXPECT_FALSE(fresh.m_goEffect);
    EXPECT_EQ(fresh.m_goScale, engine::Vector3::one);
    EXPECT_EQ(fresh.m_effectPlace, engine::Vector3::zero);

    EffectData read;
    // The JSON leaves out m_bFoldoutOpen, which must keep its default of true, while
    // m_bSortingFoldout is given as false to show that a default can be overridden.
    engine::ReadField(nlohmann::json::parse(R"({"m_fTimeSec": 2.5, "m_goEffect": "Effects",
        "m_effectPlace": [1, 2, 3], "m_goRotation": [0, 90, 0], "m_goScale": [2, 2, 2], "m_bSortingFoldout": false,
        "m_SortingLayerID": 7, "m_SortingOrder": -3})"),
                      read, engine::DirectBindContext());
    EXPECT_EQ(read.m_fTimeSec, 2.5f);
    EXPECT_EQ(read.m_goEffect.get(), &harness.Find("Effects"));
    EXPECT_EQ(read.m_effectPlace, engine::Vector3(1, 2, 3));
    EXPECT_EQ(read.m_goRotation, engine::Vector3(0, 90, 0));
    EXPECT_EQ(read.m_goScale, engine::Vector3(2, 2, 2));
    EXPECT_FALSE(read.m_bSortingFoldout);
    EXPECT_TRUE(read.m_bFoldoutOpen);
    EXPECT_EQ(read.m_SortingLayerID, 7);
    EXPECT_EQ(read.m_SortingOrder, -3);
}

}  // namespace
}  // namespace game
