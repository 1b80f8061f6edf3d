/*
 * Builds animators out of short inline documents and checks the clip notation written in them: how
 * its terms overlap or queue, how a door's own states mix with a graph taken by name, and which
 * message each mistake gets. Make hands back the component of a document that packs, and RefusalOf
 * the message of one that must not. The first test moves its animator by hand with Update, while
 * the second steps the engine.
 */
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "support/ContentTest.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Its description asks for the two states In and Out, so an Animator beside it must offer both.
// The first refused case gives only In and fails on the missing Out.
class DoorScript : public Component {
    DESCRIBED(DoorScript, Component);
};

DESCRIBE(DoorScript) {
    type.States({"In", "Out"});
}

using ClipFormatTest = Testing::ContentTest;

TEST_F(ClipFormatTest, TermsPlayTogetherOrInTurnOnTheirTargets) {
    const auto animator = Make<Animator>(R"(
Toast:
  text: Before
  Animator: fade-in 0.5 + add x 0:0 1:10 Star* stagger 0.5 > call SetText It is over + fade-out 0.5 at 1
  children: {Row: {children: {Star$n: {repeat: 2, pos: [100, 0]}}}})");
    const Ref<Node> toast = animator->Owner();
    // The staggered second star ends the first part at 0.5 + 1 = 1.5. The call follows there, and
    // the fade-out begins 1 later and lasts 0.5: 1.5 + 1 + 0.5 = 3.
    EXPECT_EQ(animator->CurrentState().length, 3);

    animator->Update(1);
    EXPECT_EQ(toast->Find("Row/Star1")->AnchoredPosition().x, 110);
    // Star2 starts 0.5 late, so after 1 second it has gone half of its way, 100 + 5, when Star1 is
    // at 100 + 10.
    EXPECT_EQ(toast->Find("Row/Star2")->AnchoredPosition().x, 105);
    EXPECT_EQ(toast->GetComponent<Text>()->PlainText(), "Before");
    animator->Update(1);
    EXPECT_EQ(toast->GetComponent<Text>()->PlainText(), "It is over");
    EXPECT_EQ(CanvasGroup::AlphaAt(toast), 1) << "the later fade waits its turn";
    animator->Update(1);
    EXPECT_EQ(CanvasGroup::AlphaAt(toast), 0);
}

TEST_F(ClipFormatTest, SharedGraphsTakeOverridesTransitionsAndLayers) {
    const auto animator = Make<Animator>(R"(
Door:
  DoorScript:
  SpriteRenderer:
  Animator:
    use: Window
    In: fade-in 0.1 + then Loop
    Loop: bob loop + to Out if Mode>1 and !Busy
    Gone: hold + when Vanish
    layers: [{Color: set color red}])");
    const auto after = [&](float seconds) {
        StepSeconds(seconds);
        return animator->CurrentState().name;
    };
    EXPECT_EQ(after(0.1f), "");
    animator->Play("In");
    animator->Play("Color", 1);
    animator->SetInteger("Mode", 2);
    animator->SetBool("Busy", true);
    // Mode is 2 and so above 1, but Busy still bars the way to Out.
    EXPECT_EQ(after(2), "Loop");
    animator->SetBool("Busy", false);
    // Out is not among the states written above, so it comes from the graph that use names.
    EXPECT_EQ(after(1), "Out");
    animator->SetTrigger("Vanish");
    EXPECT_EQ(after(0.1f), "Gone");

    const auto sprite = animator->GetComponent<SpriteRenderer>();
    EXPECT_EQ(sprite->Tint().a, 0) << "a fade reaches renderers in the world, and a hold keeps it";
    EXPECT_LT(sprite->GetColor().g, 0.5f);
}

TEST_F(ClipFormatTest, EveryMistakeIsRefusedAtItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{In: pop-in}", "no animator with the state 'Out'"},
        {"{use: Fade, In: wobble}", "no stock clip 'wobble'"},
        {"{use: Fade, In: pop-in slowly}", "the word 'slowly'"},
        {"{use: Fade, In: pop-in -1}", "a time cannot be"},
        {"{use: Fade, In: pop-in Knob}", "no 'Knob' below"},
        {"{use: Fade, In: pop-in at}", "has to follow 'at'"},
        {"{use: Fade, In: set Image.color red}", "no number, bool or colour 'Image.color'"},
        {"{use: Fade, In: set x 1:0 0:1}", "in order of time"},
        {"{use: Fade, In: call Creak}", "lists 'Creak' under METHODS"},
        {"{use: Fade, In: pop-in + then Idle}", "no state 'Idle'"},
        {"{use: Fade, start: Idle}", "no state 'Idle'"},
        {"{use: Nothing}", "unknown animators 'Nothing'"},
    };
    for (const auto& [animator, reason] : cases) {
        const std::string refusal = RefusalOf(fmt::format("Door:\n  {{DoorScript: {{}}, Animator: {}}}", animator));
        EXPECT_THAT(refusal, testing::AllOf(HasSubstr("inline:2"), HasSubstr(reason))) << animator;
    }
}

} // namespace
} // namespace Engine
