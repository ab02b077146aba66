/*
 * Exercises the parts that make things move or change their look: animator parameters, particle
 * systems, materials and clip animation. Objects are created in the scene, set up through their
 * components and then carried forward with RunFrames, whose steps of 0.1 s decide the frame counts
 * used here. The last test copies a whole object to separate what belongs to its setup from what
 * belongs to its current playback.
 */
#include "platform/anim/animation.h"
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include "platform/anim/material.h"
#include "platform/anim/particle_system.h"
#include "tests/platform/core/core_fixture.h"

namespace {

using EffectsTest = core_test::CoreTest;

TEST_F(EffectsTest, AnimatorParametersAreMadeByTheirFirstSetAndJournaled) {
    auto& doors = engine::GameObject::Create("Bus").AddComponent<engine::Animator>();
    EXPECT_FALSE(doors.GetBool("Buss"));
    doors.SetBool("Buss", true);
    doors.SetFloat("speed", 0.5f);
    doors.SetTrigger("open");
    EXPECT_TRUE(doors.GetBool("Buss"));
    EXPECT_EQ(doors.GetInteger("speed"), 0);  // another kind reads as its default
    EXPECT_TRUE(doors.IsTriggerSet("open"));
    doors.ResetTrigger("open");
    EXPECT_FALSE(doors.IsTriggerSet("open"));

    const auto& journal = engine::Animator::Journal();
    // The four entries are the two plain sets, the trigger set and the trigger reset. The reads
    // leave none, not even the one made before "Buss" existed.
    ASSERT_EQ(journal.size(), 4u);
    EXPECT_EQ(journal[0].path, "Bus");
    EXPECT_EQ(journal[0].parameter, "Buss");
    EXPECT_EQ(journal[0].value, engine::Animator::Value(true));
}

TEST_F(EffectsTest, OneShotParticlesPlayForDurationAndLifetimeAndStopLetsThemDie) {
    auto& object = engine::GameObject::Create("Spark");
    // Switched off before the component is added, so that the system does not wake, and start
    // playing, until its modules are filled in.
    object.SetActive(false);
    auto& sparks = object.AddComponent<engine::ParticleSystem>();
    sparks.main().loop = false;
    sparks.main().duration = 0.5f;
    sparks.main().startLifetime = 0.3f;
    object.SetActive(true);  // plays on awake

    EXPECT_TRUE(sparks.isPlaying());
    RunFrames(6);  // 0.6 s: emission over, particles alive
    EXPECT_TRUE(sparks.isPlaying());
    EXPECT_FALSE(sparks.isEmitting());
    // Now 0.8 s in: emission ended at 0.5 s and the last particles live 0.3 s longer, so this is
    // where the system comes to rest.
    RunFrames(2);
    EXPECT_FALSE(sparks.isPlaying());
    EXPECT_TRUE(sparks.isStopped());

    sparks.main().loop = true;
    sparks.Play();
    // 2 s is four times the duration, so only looping can keep the system playing this long.
    RunFrames(20);
    EXPECT_TRUE(sparks.isPlaying());
    sparks.Stop();
    EXPECT_TRUE(sparks.isPlaying());  // the last particles fade out
    // Three frames cover the 0.3 s lifetime of particles born just before the stop.
    RunFrames(3);
    EXPECT_FALSE(sparks.isPlaying());
}

TEST_F(EffectsTest, EmissionSwitchLeavesThePlayStateAlone) {
    auto& smoke = engine::GameObject::Create("Smoke").AddComponent<engine::ParticleSystem>();
    smoke.emission().enabled = false;
    EXPECT_TRUE(smoke.isPlaying());
    smoke.Pause();
    // A pause must hold through a full second of frames, neither resuming nor running out.
    RunFrames(10);
    EXPECT_TRUE(smoke.isPaused());
    smoke.Play();
    EXPECT_TRUE(smoke.isPlaying());
}

TEST_F(EffectsTest, MaterialKnowsOnlyThePropertiesItHas) {
    engine::Material sign("CityBg", {{"_GrayScale", 1.0f}});
    EXPECT_TRUE(sign.HasProperty("_GrayScale"));
    EXPECT_FALSE(sign.HasProperty("_bShow"));
    sign.SetFloat("_GrayScale", 0.0f);
    // Setting a property the material was not built with is no error, and the value can be read
    // back. A property never set reads as 0.
    sign.SetFloat("_bShow", 1.0f);
    EXPECT_EQ(sign.GetFloat("_GrayScale"), 0.0f);
    EXPECT_EQ(sign.GetFloat("_bShow"), 1.0f);
    EXPECT_EQ(sign.GetFloat("_Missing"), 0.0f);
}

TEST_F(EffectsTest, CopiesTakeTheModulesAndClipsButNotThePlayState) {
    auto& object = engine::GameObject::Create("Bus");
    auto& smoke = object.AddComponent<engine::ParticleSystem>();
    smoke.main().startSize = 3.0f;
    smoke.emission().rateOverTime = 40.0f;
    auto& doors = object.AddComponent<engine::Animation>();
    doors.AddClip({"open", 2.0f, false});
    // Lets the original's playback move past zero, so that a time of 0 on the copy shows it was
    // not carried over.
    RunFrames(3);
    ASSERT_TRUE(smoke.isPlaying());
    doors.Play("open");
    // Both automatic starts are turned off after the originals are already playing. The originals
    // go on, but the copies take these settings and would otherwise start by themselves, hiding
    // whether play state was copied.
    smoke.main().playOnAwake = false;
    doors.SetPlayAutomatically(false);

    auto& copy = engine::Object::Instantiate(object);
    const auto& copiedSmoke = *copy.GetComponent<engine::ParticleSystem>();
    EXPECT_FLOAT_EQ(copiedSmoke.main().startSize, 3.0f);
    EXPECT_FLOAT_EQ(copiedSmoke.emission().rateOverTime, 40.0f);
    EXPECT_TRUE(copiedSmoke.isStopped());
    EXPECT_FLOAT_EQ(copiedSmoke.time(), 0.0f);
    const auto& copiedDoors = *copy.GetComponent<engine::Animation>();
    EXPECT_EQ(copiedDoors.GetClipCount(), 1);
    // The chosen clip is part of the setup and is copied, while the clip now running is play state
    // and comes out empty.
    EXPECT_EQ(copiedDoors.clip(), "open");
    EXPECT_FALSE(copiedDoors.isPlaying());
    EXPECT_EQ(copiedDoors.current(), "");
    EXPECT_TRUE(smoke.isPlaying());
    EXPECT_TRUE(doors.IsPlaying("open"));
}

}  // namespace
