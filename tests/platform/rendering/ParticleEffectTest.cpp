/*
 * Checks when a timed effect starts, runs out and stops. Its clock follows scaled game time, Play
 * starts it from zero, and both deactivation and Stop end it.
 */
#include "platform/rendering/ParticleEffect.h"

#include <gtest/gtest.h>

#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class ParticleEffectTest : public Testing::EngineTest {
protected:
    ParticleEffect* Effect(bool playOnAwake, float duration = 1.0f) {
        GameObject* o = GameObject::Create("fx");
        // The object is inactive while the component is set up, so the playOnAwake and duration
        // given here are in place before activation reads them.
        o->SetActive(false);
        auto* effect = o->AddComponent<ParticleEffect>();
        effect->SetPlayOnAwake(playOnAwake);
        effect->SetDuration(duration);
        o->SetActive(true);
        return effect;
    }
};

TEST_F(ParticleEffectTest, PlaysForItsDurationOfGameTime) {
    ParticleEffect* effect = Effect(true, 1.0f);
    EXPECT_TRUE(effect->IsPlaying()) << "plays on activation";
    // With 60 frames to a second, 59 frames leave the run just short of its end; the next one
    // finishes it and puts the elapsed time back to 0.
    RunFrames(59);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_NEAR(effect->ElapsedTime(), 59.0f / 60.0f, 1e-4f);
    RunFrames(1);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_EQ(effect->ElapsedTime(), 0.0f);

    Time::SetTimeScale(0.5f);
    effect->Play();
    RunFrames(119);
    EXPECT_TRUE(effect->IsPlaying()) << "a slowed game slows the effect";
    RunFrames(1);
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(ParticleEffectTest, PlayRestartsAndStopOrDeactivationEnds) {
    ParticleEffect* effect = Effect(false);
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    RunFrames(30);
    effect->Play();
    // 30 + 45 = 75 frames would overrun the one second of 60 frames; counted from the second Play,
    // only 45 have passed.
    RunFrames(45);
    EXPECT_TRUE(effect->IsPlaying()) << "the second Play started the run again";
    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());

    effect->Play();
    effect->GetGameObject().SetActive(false);
    EXPECT_FALSE(effect->IsPlaying());
    effect->Play();
    EXPECT_FALSE(effect->IsPlaying()) << "an inactive effect cannot play";
    effect->GetGameObject().SetActive(true);
    EXPECT_FALSE(effect->IsPlaying()) << "without playOnAwake, activation does not play it";

    effect->SetPlayOnAwake(true);
    // Re-enabling the component counts as activation too, so playOnAwake starts the effect
    // although the object itself stayed active.
    effect->SetEnabled(false);
    effect->SetEnabled(true);
    EXPECT_TRUE(effect->IsPlaying());
}

}  // namespace
}  // namespace OrcaWorks::Platform
