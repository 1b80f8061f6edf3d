/*
 * Drives animators through clips made in code and checks the poses, events and state changes that
 * come out. Each test gives the shared "Window" node an animator whose tracks move its "Body"
 * child or the listener's fields, while clip events call the listener's methods and leave their
 * traces in its notes. Time advances either by whole engine steps, thirty to the second, or by
 * direct calls to Update, where Update(0) shows a pose without moving on. Clips last one second,
 * so seconds and normalized time are the same number here.
 */
#include "engine/animation/FirstPoses.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "support/Clips.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using Testing::ClipState;

// Sits on the animator's own node as the target of clips: tracks write its fields and events call
// its methods, both by name.
class ClipListener : public Component {
    DESCRIBED(ClipListener, Component);

public:
    // The space after each note lets one string show both the order and the number of calls.
    void Note(const std::string& text) { notes += text + " "; }
    // Called from a clip event, so the state changes while the Update that fired the event is
    // still running.
    void Jump(const std::string& state) { StartRoutine(GetComponent<Animator>()->PlayToEnd(state)); }
    void Hide() { Owner().SetActive(false); }

    std::string notes;
    Color tint;
    int count = 0;
};

// Tracks and events find members through this description, as in "ClipListener.tint.g" or "Jump",
// so a member left out here could not be reached from a clip.
DESCRIBE(ClipListener) {
    FIELDS(tint, count);
    METHODS(Note, Jump, Hide);
}

struct Noting : StateBehaviour {
    void WhenEntered(Animator& animator) override { animator.GetComponent<ClipListener>()->Note("enter"); }
    void WhenLeft(Animator& animator) override { animator.GetComponent<ClipListener>()->Note("leave"); }
};

class AnimatorTest : public Testing::EngineTest {
protected:
    // Points the fixture at the new animator. Tests that call this again first disable the one
    // they had, so that two animators do not drive the same body.
    void Give(std::vector<AnimatorLayer> layers) { animator = Testing::AddAnimator(*node, std::move(layers)); }
    std::string Current() const { return animator->CurrentState().name; }

    // An Add track is an offset from the rest: with the body resting at 30, half way gives 30 - 50
    // = -20. The Multiply track below scales the rest instead, so a rest of 2 ends at 0.
    const AnimatorState slideIn = ClipState("In", 1, {{"Body", "position.x", TrackMode::Add, {{0, -100}, {1, 0}}}});
    const AnimatorState shrink = ClipState("Out", 1, {{"Body", "scale.x", TrackMode::Multiply, {{0, 1}, {1, 0}}}});
    // The body and the listener are made from this node, so it has to be declared before them.
    Ref<Node> node = Node::Create("Window");
    Ref<Node> body = node->AddChild("Body");
    Ref<ClipListener> listener = node->AddComponent<ClipListener>();
    Ref<Animator> animator;
};

// An animated alpha fades the world's renderers below it through their tints, with every group on their way, switched
// off or not; what a canvas holds is left to the canvas.
TEST_F(AnimatorTest, AnAnimatedAlphaTintsTheRenderersBelowItWithTheGroupsAboveThem) {
    node->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const Ref<SpriteRenderer> onBody = body->AddComponent<SpriteRenderer>();
    const Ref<Node> inner = body->AddChild("Inner");
    inner->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    const Ref<SpriteRenderer> deep = inner->AddChild("Deep")->AddComponent<SpriteRenderer>();
    const Ref<Node> off = inner->AddChild("Off");
    off->SetActive(false);
    const Ref<SpriteRenderer> switchedOff = off->AddComponent<SpriteRenderer>();
    const Ref<Node> screen = body->AddChild("Screen");
    screen->AddComponent<Canvas>();
    const Ref<SpriteRenderer> onCanvas = screen->AddChild("Sprite")->AddComponent<SpriteRenderer>();
    onCanvas->SetTint(Color::Red);
    Give({{.states = {ClipState("Fade", 1, {{"Body", "alpha", TrackMode::Set, {{0, 1}, {1, 0.5f}}}})}}});

    // Half way from 1 to 0.5 the body's alpha is 0.75. Under the window's 0.5 that makes 0.375,
    // and the inner group halves it again to 0.1875.
    animator->Play("Fade", 0, 0.5f);
    animator->Update(0);
    EXPECT_FLOAT_EQ(onBody->Tint().a, 0.5f * 0.75f);
    EXPECT_FLOAT_EQ(deep->Tint().a, 0.5f * 0.75f * 0.5f);
    EXPECT_FLOAT_EQ(switchedOff->Tint().a, 0.5f * 0.75f * 0.5f);
    EXPECT_EQ(onCanvas->Tint(), Color::Red);
    EXPECT_EQ(onBody->Tint().WithAlpha(1), Color::White) << "only the alpha changes";
}

TEST_F(AnimatorTest, MovesRelativeToRestAndReturnsWhatTheNextStateLeavesAlone) {
    Give({{.states = {slideIn, shrink}}});
    body->SetAnchoredPosition({30, 0});
    body->SetLocalScale(Vec3(2));
    RunToEnd(animator->PlayToEnd("Out"));
    EXPECT_EQ(body->LocalScale().x, 0);

    // This state has no scale track, so the scale that "Out" took to 0 goes back to its rest of 2.
    animator->Play("In", 0, 0.5f);
    animator->Update(0);
    EXPECT_EQ(body->LocalScale().x, 2);
    EXPECT_EQ(body->AnchoredPosition().x, -20);

    // The copy is made while the body stands at -20. Had it taken that for its rest, it would end
    // at -20 and not at 30.
    const Ref<Node> copy = Instantiate(node);
    body->SetAnchoredPosition({500, 0});
    StepSeconds(1);
    EXPECT_EQ(body->AnchoredPosition().x, 500) << "a layout's placement becomes the rest";
    EXPECT_EQ(copy->Find("Body")->AnchoredPosition().x, 30) << "a copy made on the way knows its rest";
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.5f, 1e-4f);
}

TEST_F(AnimatorTest, DrivesActivityAndDescribedFieldsOnSeveralLayers) {
    // An empty path means the animator's own node. The Step ease makes the last track switch the
    // body off at 0.4 with nothing in between.
    const AnimatorState tint = ClipState("Tint", 1,
                                         {{"", "ClipListener.tint.g", TrackMode::Set, {{0, 0}, {1, 1}}},
                                          {"", "ClipListener.count", TrackMode::Set, {{0, 0}, {1, 10}}},
                                          {"Body", "active", TrackMode::Set, {{0, 1}, {0.4f, 0, Ease::Step}}}});
    Give({{.start = "In", .states = {slideIn}}, {.states = {tint}}});
    animator->Play("Tint", 1);
    // A name that no state has is passed over: "In" plays on and reaches -50 after half a second.
    animator->Play("Unknown");
    Step(15);
    animator->SetEnabled(false);
    // These steps must change nothing, as the values below are those of the first 15 steps.
    Step(15);
    EXPECT_NEAR(listener->tint.g, 0.5f, 1e-4f);
    EXPECT_EQ(listener->count, 5);
    EXPECT_FALSE(body->ActiveSelf());
    EXPECT_NEAR(body->AnchoredPosition().x, -50, 1e-2f);
}

TEST_F(AnimatorTest, EventsFireOnceEachEvenInALongStep) {
    const std::vector<ClipEvent> events{{0, "", "Note", "a"}, {0.5f, "", "Note", "b"}, {1, "", "Note", "c"}};
    Give({{.states = {ClipState("Once", 1, {}, events), ClipState("Loop", 1, {}, events, true)}}});
    // Plays a state from the given time, advances it by each step and takes the notes out, so the
    // next call starts with none.
    const auto heard = [&](const char* state, float from, std::vector<float> steps) {
        animator->Play(state, 0, from);
        for (const float seconds : steps) {
            animator->Update(seconds);
        }
        return std::exchange(listener->notes, "");
    };
    // A step of no length fires nothing, not even the event at time 0.
    EXPECT_EQ(heard("Once", 0, {0}), "");
    EXPECT_EQ(heard("Once", 0, {0.5f, 0.5f, 5}), "a b c ");
    // Started at its end, a state has no events left, not even the one that lies at 1.
    EXPECT_EQ(heard("Once", 1, {1}), "");
    // The steps add up to 2.6 turns: two whole ones, then the third as far as 0.6, past "b" but
    // short of "c".
    EXPECT_EQ(heard("Loop", 0, {1, 1.6f}), "a b c a b c a b ");
    animator->SetSpeed(std::numeric_limits<float>::infinity());
    // Infinite speed times a step of 0 is not a number, so the first step checks that the time
    // survives it. The second jumps to the end and still fires each event once.
    EXPECT_EQ(heard("Once", 0, {0, 0.01f}), "a b c ");
    EXPECT_EQ(animator->CurrentState().normalizedTime, 1);
}

TEST_F(AnimatorTest, AnEventMayPlayAnotherStateOrDeactivateTheNode) {
    // One Update(1) spans both events of a state. The first one leaves the state or hides the
    // node, and "late" must then stay unheard.
    Give({{.states = {ClipState("A", 1, {}, {{0.1f, "", "Jump", "B"}, {0.2f, "", "Note", "late"}}),
                      ClipState("B", 1, {}, {{0.1f, "", "Hide"}, {0.2f, "", "Note", "late"}})}}});
    animator->Play("A");
    animator->Update(1);
    EXPECT_EQ(Current(), "B");
    animator->Update(1);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_EQ(listener->notes, "");
}

TEST_F(AnimatorTest, TransitionsFollowExitTimesConditionsAndTriggers) {
    AnimatorState in = slideIn;
    in.transitions = {{"Loop", 1}};
    AnimatorState loop = ClipState("Loop", 1, {}, {}, true);
    // Leaving "Loop" needs both conditions at once: the trigger alone, set long before, has to
    // wait for Mode to become 2.
    loop.transitions = {{"Out", 0, {{"Close"}, {"Mode", ParameterTest::Equal, 2}}}};
    loop.behaviours = {std::make_shared<Noting>()};
    Give({{.start = "In", .states = {in, loop, shrink}, .fromAnyState = {{"In", 0, {{"Open"}}}}}});

    animator->SetTrigger("Close");
    // After 29 of 30 steps "In" is just short of its exit time of 1.
    Step(29);
    EXPECT_EQ(Current(), "In");
    Step(5);
    EXPECT_EQ(Current(), "Loop");
    animator->SetInteger("Mode", 2);
    Step();
    EXPECT_EQ(Current(), "Out");
    // Taking the transition uses the trigger up.
    EXPECT_FALSE(animator->GetBool("Close"));
    EXPECT_EQ(listener->notes, "enter leave ");

    animator->SetBool("Open", true);
    // The first step enters "In" and the other 15 play half of it. Restarting at each step, as
    // "Open" stays true, would keep the time near 0.
    Step(16);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 0.5f, 1e-4f) << "a bool does not restart its state";

    animator->Play("Out");
    // Switching the node off and on starts the animator afresh, from its start state and with its
    // parameters cleared.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(Current(), "In");
    EXPECT_EQ(animator->GetInteger("Mode"), 0);
}

// A state that has played to its end and does not loop only counts on, until one of its transitions or one from any
// state opens; a loop goes round and fires its events in every turn.
TEST_F(AnimatorTest, AStateAtItsEndCountsOnAndLeavesOnceATransitionOpens) {
    AnimatorState in = slideIn;
    in.transitions = {{"Out", 0, {{"Close"}}}};
    Give({{.start = "In", .states = {in, shrink}}});
    Step(45);
    EXPECT_EQ(Current(), "In");
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.5f, 1e-4f);
    animator->SetTrigger("Close");
    Step();
    EXPECT_EQ(Current(), "Out");
    Step(45);
    EXPECT_NEAR(animator->CurrentState().normalizedTime, 1.5f, 1e-4f);
    EXPECT_EQ(body->LocalScale().x, 0);

    const AnimatorState beat = ClipState("Beat", 1, {}, {{0.5f, "", "Note", "beat"}}, true);
    animator->SetEnabled(false);
    Give({{.start = "Out", .states = {shrink, beat}, .fromAnyState = {{"Beat", 0, {{"Beat"}}}}}});
    Step(45);
    animator->SetTrigger("Beat");
    Step();
    EXPECT_EQ(Current(), "Beat");

    animator->SetEnabled(false);
    Give({{.start = "Beat", .states = {beat}}});
    for (int turn = 0; turn < 3; ++turn) {
        animator->Update(1);
    }
    // Three whole turns give three beats, so the animator before, disabled one step into "Beat",
    // added none.
    EXPECT_EQ(listener->notes, "beat beat beat ");
}

TEST_F(AnimatorTest, EachPlayIsHeardOnceAtItsFirstPose) {
    AnimatorState in = slideIn;
    in.transitions = {{"Out", 1}};
    Give({{.start = "In", .states = {in, shrink}}});
    std::string heard;
    HearFirstPoses([&](const Animator& each, const std::string& state) {
        heard += (&each == animator.Get() ? state : "another") + " ";
    });
    Step();
    EXPECT_EQ(heard, "In ") << "the starting state is shown at the first step";
    Step(40);
    EXPECT_EQ(heard, "In Out ") << "a transition is heard, and a state is heard once however long it plays";

    // "In" replaces "Out" before any pose is shown, so Update(0) lets just "In" be heard.
    animator->Play("Out");
    animator->Play("In");
    animator->Update(0);
    animator->Play("In", 0, 0.5f);
    Step();
    // Takes away the listener, which holds references to this test's locals. The steps that follow
    // lead on to "Out", and that goes unheard.
    HearFirstPoses({});
    Step(40);
    EXPECT_EQ(heard, "In Out In ") << "a state shown again after another is heard again; one passed over before "
                                      "a pose is not, nor one played again over itself";
}

TEST_F(AnimatorTest, AnOverrideServesOneAnimatorAndAHoldingClipKeepsThePose) {
    Give({{.states = {slideIn, shrink}}});
    // Copied before the override is set, so the copy keeps the clip of its own "In".
    const Ref<Animator> other = Instantiate(animator);
    const auto hold = std::make_shared<AnimationClip>();
    hold->holdsPose = true;
    animator->OverrideClip("In", hold);
    for (const Ref<Animator>& each : {animator, other}) {
        RunToEnd(each->PlayToEnd("Out"));
        RunToEnd(each->PlayToEnd("In"));
    }
    // The holding clip has no tracks and leaves the scale at the 0 that "Out" reached, while the
    // copy's ordinary "In" lets it go back to 1.
    EXPECT_EQ(body->LocalScale().x, 0);
    EXPECT_EQ(other->Owner().Find("Body")->LocalScale().x, 1);
}

} // namespace
} // namespace Engine
