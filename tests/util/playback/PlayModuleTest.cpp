/*
 * Runs animators, particles, effects, skeleton motions and movements through the modules that play
 * them. Play starts a run, IsPlaying tells whether its end is awaited, and the handlers of
 * OnAnimationEnd are called at that end. Nodes are built from short scene texts, and the tests
 * step the time to a little before and a little after each expected end. Most handlers append to
 * one string of notes, which shows which of them ran, how often and in what order.
 */
#include "engine/animation/skeleton/Skeleton.h"
#include "engine/reflect/TypeInfo.h"
#include "support/ContentTest.h"
#include "util/playback/AnimatorCtrl.h"
#include "util/playback/AutoDisableAnimatorCtrl.h"
#include "util/playback/BishamonCtrl.h"
#include "util/playback/PlayModuleCtrlUtil.h"
#include "util/playback/PlayModuleSyncShot.h"
#include "util/playback/PositioningCtrl.h"
#include "util/playback/SpineCtrl.h"

namespace Tamsel {
namespace {

class PlayModuleTest : public Testing::ContentTest {
protected:
    // The handler keeps its own copy of the note but points to the fixture, so it must not be
    // called after the test has ended.
    Action<> Noting(std::string note) {
        return [this, note] { notes += note; };
    }

    // The window starts inactive, so a play has to switch it on. Action moves x from 0 to 100 in
    // one second; In waits 0.5 seconds and passes into Loop, whose cycle takes one second.
    Ref<AnimatorCtrl> MakeWindow(const Ref<Node>& parent = nullptr) {
        return Make<AnimatorCtrl>(R"(
Window:
  active: false
  AnimatorCtrl:
  Animator: {Action: add x 0:0 1:100, In: wait 0.5 + then Loop, Loop: wait 1 loop})",
                                  parent);
    }

    std::string notes;
};

TEST_F(PlayModuleTest, EachKindOfNodeGetsItsModuleWhichEndsOnTimeAndOnce) {
    struct Case {
        const char* keys;
        const char* module;
        // In the unit of the module's own Play: 0.5 is in seconds, while SpineCtrl and
        // BishamonCtrl take milliseconds, so 500 and an effect of 1 second end at 1.5.
        float delay;
        float seconds;
        bool staysActive;
    };
    // Where a node has several playable components, the row shows which one decides. The particles
    // win over an Animator that would wait 9 seconds, and the figure wins over particles but
    // yields to an effect.
    const Case cases[] = {
        {"Animator: {Action: wait 1}", "AnimatorCtrl", 0.5f, 1.5f, true},
        {"Animator: {Other: wait 1}", "AnimatorCtrl", 0, 0, true},
        {"Animator: {Action: wait 1}, AutoDisableAnimatorCtrl: {}", "AutoDisableAnimatorCtrl", 0.5f, 1.5f, true},
        {"Animator: {Action: wait 9}, ParticleEmitter: {burst: 1, lifetime: 1}", "ParticleCtrl", 0.5f, 1.5f, false},
        {"figure: Gallery/Girl, ParticleEmitter: {}", "SpineCtrl", 500, 0.8f, true},
        {"figure: Gallery/Girl, Effect: {duration: 1}", "BishamonCtrl", 500, 1.5f, false},
        {"PositioningCtrl: {seconds: 1}, ParticleEmitter: {}", "PositioningCtrl", 0.5f, 1.5f, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.keys);
        const Ref<Node> node = Make(fmt::format("Thing: {{{}}}", each.keys));
        const auto module = PlayModuleCtrlUtil::GetOrAddCtrlComponent(node);
        EXPECT_EQ(module->GetTypeInfo().name, each.module);
        EXPECT_EQ(PlayModuleCtrlUtil::GetOrAddCtrlComponent(node), module);

        // Play comes before the handlers are added, since a new play can drop those that are
        // already there.
        module->Play(each.delay);
        module->OnAnimationEnd().Add(Noting("a"));
        module->OnAnimationEnd().Add(Noting("b"));
        // Stops 0.1 seconds short of the end, and the next step passes it by 0.15: for 1.5 these
        // are 1.4 and 1.65. The row with 0 steps no time here, so its module must still count as
        // playing straight after Play.
        StepSeconds(std::max(0.0f, each.seconds - 0.1f));
        EXPECT_TRUE(module->IsPlaying() && notes.empty());
        StepSeconds(0.25f);
        EXPECT_FALSE(module->IsPlaying());
        EXPECT_EQ(node->ActiveSelf(), each.staysActive);
        // Two more seconds would bring a second end to light, as the notes would then read more
        // than "ab". The exchange empties them for the next row.
        StepSeconds(2);
        EXPECT_EQ(std::exchange(notes, ""), "ab");
    }
    EXPECT_EQ(PlayModuleCtrlUtil::GetOrAddCtrlComponent(Node::Create("Plain")), nullptr);
}

TEST_F(PlayModuleTest, ASecondPlayDropsTheHandlersAndATransitionOrACycleEndsTheWait) {
    const auto window = MakeWindow();
    window->Play();
    window->OnAnimationEnd().Add(Noting("dropped"));
    window->Play("In", 0);
    window->OnAnimationEnd().Add(Noting("in "));
    // In has passed into Loop at 0.5, and that transition counts as the end of its play.
    StepSeconds(0.6f);
    // Waits for the state that is already running, without a restart. Loop began at 0.5, so its
    // first cycle ends at 1.5: the steps to 1.4 bring nothing yet, those to 1.7 bring the end.
    window->CatchFinish();
    window->OnAnimationEnd().Add(Noting("loop"));
    StepSeconds(0.8f);
    EXPECT_EQ(notes, "in ");
    StepSeconds(0.3f);
    EXPECT_EQ(notes, "in loop");
}

TEST_F(PlayModuleTest, APlayFromItsOwnEndHandlerShowsButIsNotWaitedFor) {
    const auto window = MakeWindow();
    window->Play();
    window->OnAnimationEnd().Add([&] {
        // Called while the end of Action is being reported: the animator does change to Loop, but
        // the module does not count as playing, so the handler added next is never called.
        window->Play("Loop");
        window->OnAnimationEnd().Add(Noting("lost"));
    });
    StepSeconds(1.2f);
    EXPECT_TRUE(window->IsCurrentAnimation("Loop") && !window->IsPlaying());
    StepSeconds(2);
    EXPECT_EQ(notes, "");
}

TEST_F(PlayModuleTest, APlayThatCannotRunEndsInTheNextFrameForTheHandlerAttachedAfterIt) {
    // Two reasons why a play cannot run: an inactive parent, and a node without an Animator.
    const Ref<AnimatorCtrl> hidden = MakeWindow(Make("Hidden: {active: false}"));
    const Ref<AnimatorCtrl> bare = Make<AnimatorCtrl>("Bare: {AnimatorCtrl: {}}");
    for (const Ref<AnimatorCtrl>& window : {hidden, bare}) {
        SCOPED_TRACE(window->Owner().Name());
        window->Play();
        window->OnAnimationEnd().Add(Noting("end"));
        // The end must not come from within Play itself, or a handler attached on the line after
        // it would miss it.
        EXPECT_TRUE(notes.empty() && window->IsPlaying());
        Step();
        EXPECT_EQ(std::exchange(notes, ""), "end");
        EXPECT_FALSE(window->IsPlaying());

        // A second play before that end drops the first one's handlers, as for a play that runs.
        window->Play("In", 0);
        window->OnAnimationEnd().Add(Noting("dropped"));
        window->Play("In", 0);
        window->OnAnimationEnd().Add(Noting("second"));
        StepSeconds(1);
        EXPECT_EQ(std::exchange(notes, ""), "second");
    }
    // Play has switched the window itself on, though its inactive parent still hides it.
    EXPECT_TRUE(hidden->Owner().ActiveSelf());

    hidden->CatchFinish();
    hidden->OnAnimationEnd().Add(Noting("caught"));
    EXPECT_TRUE(notes.empty());
    Step();
    EXPECT_EQ(notes, "caught");
}

TEST_F(PlayModuleTest, PosesAndScrubs) {
    const auto window = MakeWindow();
    window->Owner().SetActive(true);
    // Reads x one step later, so that a pose set just before has reached the node.
    const auto xAfterAStep = [&] {
        Step();
        return window->Owner().AnchoredPosition().x;
    };
    window->SetLastFrame();
    EXPECT_EQ(xAfterAStep(), 100);
    window->SetFirstFrame();
    EXPECT_EQ(xAfterAStep(), 0);

    // Action takes 1 second, so after 1.1 the replay is over and has switched the Animator off.
    window->ReshotAndDisable();
    StepSeconds(1.1f);
    EXPECT_FALSE(window->RefAnimator()->IsEnabled());

    window->RefAnimator()->SetEnabled(true);
    window->SetPlayTime(0.25f);
    EXPECT_EQ(xAfterAStep(), 100) << "not while it runs";
    // From here the time is set by hand. A time of 0.25 gives x = 25, and times outside the motion
    // are held at its ends: 1.5 gives 100 and -0.2 gives 0.
    window->BeginPlayTimeCtrl("Action");
    for (const auto& [time, x] : {std::pair{0.25f, 25.f}, {1.5f, 100.f}, {-0.2f, 0.f}}) {
        window->SetPlayTime(time);
        EXPECT_EQ(xAfterAStep(), x);
    }
}

TEST_F(PlayModuleTest, ALoopingMotionEndsItsPlayOnceAndADisposedEffectNever) {
    const auto spine = Make<SpineCtrl>("Girl: {figure: Gallery/Girl, pos: [5, 0], scale: 2, SpineCtrl: {}}");
    spine->Play("Run", true);
    spine->OnAnimationEnd().Add(Noting("run"));
    StepSeconds(0.6f);
    // The looped motion has reported its one end by now, so this handler is never called, however
    // long Run goes on.
    spine->OnAnimationEnd().Add(Noting(" again"));
    EXPECT_NEAR(spine->GetPartsPosition("Pos1").y, 6.16f, 1e-3f);
    // An unknown part falls back to the position of the node itself.
    EXPECT_EQ(spine->GetPartsPosition("Nowhere"), Vec3(5, 0, 0));

    const auto effect = Make<BishamonCtrl>("Aura: {Effect: {}, BishamonCtrl: {}}");
    effect->Play(100);
    effect->OnAnimationEnd().Add(Noting(" effect"));
    // Comes before any time has passed, so the play is dropped without an end and the node is
    // switched off.
    effect->Dispose();
    StepSeconds(2);
    EXPECT_EQ(notes, "run");
    EXPECT_FALSE(effect->Owner().ActiveSelf());
}

TEST_F(PlayModuleTest, AGroupCountsTheMembersThatCanPlay) {
    const auto group = Make<PlayModuleSyncShot>(R"(
Group:
  PlayModuleSyncShot: {modules: [Short, {module: Long, animeName: In, playOutDisable: false}, Buried]}
  children:
    Short: {active: false, AnimatorCtrl: {}, Animator: {Action: wait 0.2}}
    Long: {AnimatorCtrl: {}, Animator: {In: wait 1}}
    Hidden: {active: false, children: {Buried: {AnimatorCtrl: {}, Animator: {Action: wait 9}}}})");
    // Long decides the end at 1 second, so the group still plays at 0.9 and no longer at 1.1.
    // Buried lies under an inactive node and is left out, or its 9 seconds would hold the group
    // up.
    group->Play();
    StepSeconds(0.9f);
    EXPECT_TRUE(group->IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(group->IsPlaying());
    // Short is listed by name alone and gets the default, which disables its Animator at the end;
    // Long opts out with playOutDisable.
    EXPECT_FALSE(group->Owner().Find("Short")->GetComponent<Animator>()->IsEnabled());
    EXPECT_TRUE(group->Owner().Find("Long")->GetComponent<Animator>()->IsEnabled());
}

TEST_F(PlayModuleTest, ASwingTurnsThroughZeroAndKeepsItsHandlers) {
    const auto swing = Make<PositioningCtrl>(R"(
Eye:
  rotation: [0, 270, 0]
  PositioningCtrl: {seconds: 1, values: [{key: Right, position: [8, 0, 0], rotate: [0, 90, 0]}]})");
    swing->Play("Right", 2.0f);
    swing->OnAnimationEnd().Add(Noting("end "));
    StepSeconds(0.5f);
    // Half the time covers a quarter of the way, 0.5 squared: x is 2 of 8, and the angle goes from
    // 270, taken as -90, by a quarter of 180 to -45.
    EXPECT_NEAR(swing->Owner().LocalEulerAngles().y, -45, 0.01f);
    EXPECT_NEAR(swing->Owner().LocalPosition().x, 2, 0.001f);
    StepSeconds(0.5f);
    // The handler is not added again: this module keeps it from play to play, so one registration
    // notes both ends.
    swing->Play();
    StepSeconds(1);
    swing->Play("Right");
    // An unknown key ends the swing begun on the line before, without a third end.
    swing->Play("Unknown");
    StepSeconds(2);
    EXPECT_EQ(notes, "end end ");
    EXPECT_EQ(swing->Owner().LocalPosition(), Vec3(0));
}

TEST_F(PlayModuleTest, ClipsFireEffectsWhichGoAtTheirEndOrWithTheListener) {
    const Ref<Node> root = Make(R"(
Root:
  children:
    Spark: {active: false, Animator: {Action: wait 0.3}}
    Caster:
      AnimationEffectShotKeyListenner: {Effects: [{Name: Spark, Template: Spark}]}
      Animator: call OnEffectShot Spark + call OnEffectShot Unknown > wait 1 + loop)");
    const Ref<Node> caster = root->Find("Caster");
    // Spark is fired at the start of each one-second loop and lasts 0.3 seconds: one copy at 0.2,
    // none at 0.9, one again at 1.1. The unknown name adds no child.
    for (const int expected : {1, 0, 1}) {
        StepSeconds(expected == 1 ? 0.2f : 0.7f);
        EXPECT_EQ(caster->ChildCount(), expected);
    }
    // The copy fired at 1.0 would last until 1.3, so it is the listener's going that removes it.
    caster->SetActive(false);
    Step();
    EXPECT_EQ(caster->ChildCount(), 0);
}

TEST_F(PlayModuleTest, SkeletonEventsSwitchPropsAndEffectsOnBones) {
    const auto skeleton = Make<Skeleton>(R"(
Root:
  children:
    Fan:
    Glint: {Animator: {Action: wait 0.3}}
    Girl:
      figure: Gallery/Girl Run
      SpineBoneAttacher: {objects: [{name: Fan, bornName: Hand, template: Fan}, {name: Fan, bornName: Nowhere, template: Fan}]}
      SpineEffectEventListener: {effects: [{key: 3, bornName: Head, template: Glint, type: Shot, trail: true}]})");
    // One Fan and one Glint; the entry for the missing bone makes no node.
    ASSERT_EQ(skeleton->Owner().ChildCount(), 2);
    const Ref<Node> fan = skeleton->Owner().Child(0);
    const Ref<Node> glint = skeleton->Owner().Child(1);
    // Names that resemble events but switch nothing. The last one is a real event name, but
    // without its integer it does not meet key 3.
    for (const char* ignored : {"obj", "obj_", "other_on", "EffectOn"}) {
        skeleton->Signalled({.name = ignored, .text = "Fan"});
    }
    EXPECT_FALSE(fan->ActiveSelf() || glint->ActiveSelf());

    skeleton->Signalled({.name = "obj_on", .text = "Fan"});
    skeleton->Signalled({.name = "EffectOn", .integer = 3});
    StepSeconds(0.2f);
    EXPECT_EQ(Vec2(fan->LocalPosition()), skeleton->FindBone("Hand")->Position());
    EXPECT_EQ(Vec2(glint->LocalPosition()), skeleton->FindBone("Head")->Position());
    EXPECT_EQ(Instantiate(skeleton)->Owner().ChildCount(), 2) << "a copy keeps its attachments";

    skeleton->Signalled({.name = "obj_off", .text = "Fan"});
    // Glint's 0.3 seconds run out by themselves, while the fan goes by the event.
    StepSeconds(0.3f);
    EXPECT_FALSE(fan->ActiveSelf() || glint->ActiveSelf());
}

} // namespace
} // namespace Tamsel
