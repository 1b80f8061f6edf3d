/*
 * Checks the easing functions, the curves written as text and the tweens that run on them. Eases
 * and curves are plain calculations, while the tween tests step the engine and watch for
 * completion flags.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Curve.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using TweenTest = Testing::EngineTest;

TEST(EaseTest, EveryEaseJoinsItsEndsWithoutAJump) {
    constexpr int Steps = 2000;
    for (const Ease ease : EnumValues<Ease>()) {
        // Neighbouring samples lie 1/2000 apart and may differ by 0.02 at most. Ease::Step is left
        // out because it jumps by design.
        for (int step = 0; step < Steps && ease != Ease::Step; ++step) {
            ASSERT_NEAR(Eased(ease, float(step) / Steps), Eased(ease, float(step + 1) / Steps), 0.02f)
                << EnumName(ease);
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.75f), 0.875f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST(CurveTest, ReadsItsTextAndStaysLevelOutsideItsKeys) {
    // An ease belongs to the key before it and shapes the stretch leading there: at 1.5 the value
    // is 10 + 10 * 0.25 = 12.5. Of two keys at the same time the later one counts from that time
    // on, so 2 gives 5.
    const Curve curve = *Curve::FromText("1:10 2:20 in-quad 2:5 4:7");
    for (const auto [time, value] : {std::pair{0.f, 10.f}, {1.5f, 12.5f}, {2.f, 5.f}, {3.f, 6.f}, {9.f, 7.f}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    EXPECT_EQ(Curve::FromText(curve.ToText()), curve);
    // An ease alone stands for a curve from 0 to 1.
    EXPECT_FLOAT_EQ(Curve::FromText("out-quad")->Evaluate(0.5f), 0.75f);
    for (const char* bad : {"1:0 0:1", "0:x", "out-quad 1:1", "0:0 sideways", "0:nan"}) {
        EXPECT_FALSE(Curve::FromText(bad)) << bad;
    }
}

TEST_F(TweenTest, WaitsItsDelayThenArrivesExactlyAndCompletes) {
    const Ref<Node> node = Node::Create("Node");
    const Flag done;
    const Subscription tween =
        Tween::LocalPosition(node, {0.7f, 0, 0}, 1, {.delay = 0.5f, .onComplete = done.Setter()});
    StepSeconds(0.3f);
    // Moved during the delay, and the tween starts from here: after one second in all it is half
    // way from 0.1 to 0.7, at 0.4.
    node->SetLocalPosition({0.1f, 0, 0});
    StepSeconds(0.7f);
    EXPECT_NEAR(node->LocalPosition().x, 0.4f, 1e-4f);
    Step(15);
    EXPECT_EQ(node->LocalPosition().x, 0.7f);
    EXPECT_TRUE(done);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, NoDurationCompletesAtTheFirstStepAndOnlyRealTimeIgnoresTheScale) {
    const Flag instant, scaled, real;
    Tween::Value(nullptr, 0, 1, 0, {}, {.onComplete = instant.Setter()});
    Tween::Value(nullptr, 0, 1, 0.1f, {}, {.onComplete = scaled.Setter()});
    Tween::Value(nullptr, 0, 1, 0.1f, {}, {.realTime = true, .onComplete = real.Setter()});
    EXPECT_FALSE(instant);
    Time::SetScale(0);
    // Three steps make 0.1 seconds of real time, while at scale 0 the scaled tween gets nowhere.
    Step(3);
    EXPECT_TRUE(instant && real);
    EXPECT_FALSE(scaled);
}

TEST_F(TweenTest, EndsSilentlyWhenCancelledOrItsNodeIsDestroyed) {
    const Ref<Node> cancelled = Node::Create("Cancelled");
    const Ref<Node> destroyed = Node::Create("Destroyed");
    const Flag completed, followed;
    // Cancels from within a completion, while the node's second tween is due at the same moment.
    // That one must stay silent, but the tween started after the cancelling must run.
    const auto cancelAndGoOn = [=] {
        Tween::Cancel(cancelled);
        Tween::Value(cancelled, 0, 1, 0.1f, {}, {.onComplete = followed.Setter()});
    };
    Tween::Value(cancelled, 0, 1, 0.1f, {}, {.onComplete = cancelAndGoOn});
    Tween::Value(cancelled, 0, 1, 0.1f, {}, {.onComplete = completed.Setter()});
    Tween::LocalScale(destroyed, Vec3(2), 0.1f, {.onComplete = completed.Setter()});
    Destroy(destroyed);
    StepSeconds(1);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(followed);
}

} // namespace
} // namespace Engine
