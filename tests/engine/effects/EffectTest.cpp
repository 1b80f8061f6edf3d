/*
 * Runs emitters and effects described in YAML through simulated time and checks when particles
 * appear, when children are shown and when the whole counts as finished.
 */
#include "engine/effects/Effect.h"

#include "engine/effects/ParticleEmitter.h"
#include "support/ContentTest.h"

namespace Engine {
namespace {

using EffectTest = Testing::ContentTest;

TEST_F(EffectTest, AnEmitterGivesItsBurstAndRateAndFinishesWithItsChildren) {
    const auto emitter = Make<ParticleEmitter>(R"(
Fountain:
  ParticleEmitter: {delay: 0.2, burst: 5, rate: 21, duration: 0.5, lifetime: 1}
  children: {Mist: {ParticleEmitter: {burst: 1, lifetime: 3}}})");
    const Cell<int> finishes;
    emitter->Finished.Add([=] { ++*finishes; });
    StepSeconds(0.1f);
    EXPECT_TRUE(emitter->Particles().empty());
    StepSeconds(0.8f);
    // At 0.9 s the delay and the 0.5 s of emission are over: 5 from the burst and 21 × 0.5 = 10.5,
    // cut to 10, from the rate.
    EXPECT_EQ(emitter->Particles().size(), 15);
    StepSeconds(1.5f);
    // At 2.4 s its own particles are gone, but the child's live for 3 s and hold back Finished.
    EXPECT_FALSE(emitter->IsAlive(Emitters::OnlyThis));
    EXPECT_EQ(*finishes, 0);
    StepSeconds(2);
    EXPECT_EQ(*finishes, 1);
}

TEST_F(EffectTest, ShowsItsChildrenUntilTheirLastParticleOrForAsLongAsItLoops) {
    const auto effect = Make<Effect>(R"(
Aura:
  Effect: {duration: 0.5, autoRun: false}
  children: {Motes: {ParticleEmitter: {loop: true, rate: 60, lifetime: 1}}})");
    const Ref<Node> motes = effect->Owner().Find("Motes");
    EXPECT_FALSE(motes->ActiveSelf());

    effect->Start();
    // The effect stops emitting at 0.5 s and the last motes live one second more, so it is still
    // running at 1.2 s and done at 1.7 s.
    StepSeconds(1.2f);
    EXPECT_TRUE(motes->ActiveSelf() && !effect->HasFinished());
    StepSeconds(0.5f);
    EXPECT_TRUE(!motes->ActiveSelf() && effect->HasFinished());

    effect->SetLoop(true);
    effect->Start();
    StepSeconds(5);
    EXPECT_FALSE(effect->HasFinished());
    effect->Stop(true);
    EXPECT_TRUE(effect->HasFinished() && motes->GetComponent<ParticleEmitter>()->Particles().empty());
}

} // namespace
} // namespace Engine
