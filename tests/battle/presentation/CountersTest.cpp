/*
 * Drives the HUD's short-lived displays on a stepped clock: turn markers, the mana counter, the
 * system message, the buff text and the fever vote. Each is built from a small YAML layout whose
 * animation states are plain waits, so the moment at which a display is still playing or already
 * done follows from adding up those waits. The steps between checks are chosen to fall clearly on
 * one side of such a sum. Callbacks and recorded values show what a display reported on the way.
 */
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/presentation/hud/BattleUIPopSysWnd.h"
#include "battle/presentation/hud/BattleUITurnNum.h"
#include "battle/presentation/hud/BuffTextEffect.h"
#include "battle/presentation/hud/UIClossPopNumberImageCtrl.h"
#include "battle/presentation/windows/BattleUIPopFeverConfirmWindow.h"
#include "engine/animation/Animator.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "support/ContentTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

using HudCounters = Testing::ContentTest;

constexpr std::string_view TurnYaml = R"(
Turns:
  BattleUITurnNum: {anchor: Row, countObj: Row/Marker, layout: Row, animator: .}
  Animator: {In: wait 0.1, Out: wait 0.1}
  children:
    Row:
      row: 4
      children:
        Marker: {size: 20, solid: gold, AnimatorCtrl: {}, Animator: {In: wait 0.2, Out: wait 0.2 > hide, Active: wait 0.2}}
)";

TEST_F(HudCounters, TurnMarkersEnterOneAfterAnotherAndLeaveTogether) {
    const auto turns = Make<BattleUITurnNum>(TurnYaml);
    EXPECT_EQ(turns->Markers().size(), 2U) << "the display starts with two markers";
    turns->SetCount(3);
    EXPECT_EQ(turns->Markers().size(), 3U);
    EXPECT_EQ(turns->Remembered(), 0) << "so that the count that follows animates them all";
    // The markers start 0.1 s apart and each takes 0.2 s, so the third ends at 0.2 + 0.2 = 0.4 s.
    // The checks at 0.3 s and 0.5 s stand on either side of that.
    turns->TurnCount(3);
    EXPECT_TRUE(turns->IsPlaying());
    StepSeconds(0.3f);
    EXPECT_TRUE(turns->IsPlaying()) << "the third marker enters 0.2 s late";
    StepSeconds(0.2f);
    EXPECT_FALSE(turns->IsPlaying());

    // Markers are counted from 0, so 2 is the third. The two calls after it are out of range on
    // either side and leave the focus where it was.
    turns->ActiveON(2);
    EXPECT_EQ(turns->Focus(), turns->Markers()[2]);
    turns->ActiveON(-1);
    turns->ActiveON(3);
    EXPECT_EQ(turns->Focus(), turns->Markers()[2]);
    StepSeconds(0.1f);
    // The 0.2 s highlight is about half through here. Starting it again would put its time back
    // near 0, below the 0.3 checked.
    turns->ActiveON(2);
    EXPECT_GT(turns->Markers()[2]->GetComponent<Animator>()->CurrentState(0).normalizedTime, 0.3f)
        << "the highlighted marker is not lit again from the start";

    // Going from 3 to 2 plays the third marker out, and the focus it held is dropped.
    turns->TurnCount(2);
    EXPECT_EQ(turns->Focus(), nullptr);
    EXPECT_TRUE(turns->Markers()[2]->IsPlaying("Out"));
    // A negative count changes nothing; the 2 from before stays remembered.
    turns->TurnCount(-1);
    EXPECT_EQ(turns->Remembered(), 2);
    StepSeconds(0.3f);
    turns->ActiveON(0);
    // The count equals the remembered one, yet it still takes the focus away and plays the
    // highlighted marker in again.
    turns->TurnCount(2);
    EXPECT_EQ(turns->Focus(), nullptr);
    EXPECT_TRUE(turns->Markers()[0]->IsPlaying("In")) << "the highlighted marker goes back to normal";

    turns->TurnCount(9);
    StepSeconds(1);
    EXPECT_EQ(turns->Markers().size(), 3U) << "counting never makes markers";
    turns->SetCount(0);
    EXPECT_EQ(turns->Remembered(), 0);
    for (const auto& marker : turns->Markers()) {
        EXPECT_FALSE(marker->Owner().ActiveSelf());
    }
}

// Both direction lists carry the same borders and animations, in opposite order. The number's own
// states are short, so that a whole count with its final pop fits into a few steps.
constexpr std::string_view ManaYaml = R"(
Mana:
  UIClossPopNumberImageCtrl: {number: Number}
  UINumberCounterDirectionCtrl:
    finalDirects: {manaPop: Pop, animations: [{Border: 10, AnimationName: Small}, {Border: 20, AnimationName: Big}, {Border: 30, AnimationName: Huge}]}
    updateDirects: {manaPop: Pop, animations: [{Border: 30, AnimationName: Huge}, {Border: 20, AnimationName: Big}, {Border: 10, AnimationName: Small}]}
  children:
    Number:
      UINumberImageObj: {umberCtrl: {images: [Digit], disp: {ItemPack: [[0, [Digits/td0, Digits/td1, Digits/td2, Digits/td3, Digits/td4, Digits/td5, Digits/td6, Digits/td7, Digits/td8, Digits/td9]]]}}}
      Animator: {In: wait 0.1, Pop: wait 0.1, Final: wait 0.3, Out: wait 0.05}
      children: {Digit: {size: 20, image: Digits/td0}}
    Pop: {AnimatorCtrl: {}, Animator: {Small: wait 0.2, Big: wait 0.2, Huge: wait 0.2}}
)";

TEST_F(HudCounters, TheManaCounterPopsAtMostOnceATenthAndEndsWithAFinalPop) {
    const auto mana = Make<UIClossPopNumberImageCtrl>(ManaYaml);
    std::vector<int> popped;
    // OnUpdated already plays the directions. The old callback is kept and called from the new
    // one, so recording the numbers does not switch the pops off.
    const auto directions = mana->OnUpdated;
    mana->OnUpdated = [&](int n) {
        popped.push_back(n);
        directions(n);
    };
    int finals = 0;
    // This replaces the final directions outright; the test needs just the number of calls.
    mana->OnFinal = [&](int) { ++finals; };
    EXPECT_EQ(mana->Numbers.size(), 4U);

    // The count needs 0.7 s, so it is unfinished at 0.5 s and complete at 0.9 s.
    mana->CountUp(10, 0);
    StepSeconds(0.5f);
    EXPECT_LT(mana->Counter, 10) << "ten counts take 0.2 + 0.5 s";
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(mana->Counter, 10);
    EXPECT_EQ(mana->Applied, 10);
    // One pop a tenth over 0.7 s gives at most 7 reports for ten counts, so some counts share a
    // pop. The reported numbers must not go backwards.
    EXPECT_LE(popped.size(), 7U);
    EXPECT_TRUE(std::is_sorted(popped.begin(), popped.end()));
    EXPECT_TRUE(mana->Owner().ActiveSelf()) << "the total stays until the chain ends";

    // Ending the chain calls OnFinal once and sets Last back to 0. The final state of 0.3 s and
    // the exit of 0.05 s then fit well within the 0.7 s stepped before the counter must be hidden.
    mana->TrySetFinal(true);
    StepSeconds(0.2f);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(mana->Last, 0);
    StepSeconds(0.5f);
    EXPECT_FALSE(mana->Owner().ActiveSelf());
}

TEST_F(HudCounters, ManaDirectionsFindTheirBorder) {
    const auto mana = Make<UIClossPopNumberImageCtrl>(ManaYaml);
    const auto pop = mana->Owner().Find("Pop")->GetComponent<AnimatorCtrl>();
    struct Case {
        bool final;
        int n;
        const char* played;
    };
    // An update plays on an exact border: 20 gives Big, 25 gives nothing. The final total takes
    // the highest border it has reached: 25 falls back to 20, 40 to 30, and 5 is below them all.
    for (const Case& c : {Case{false, 20, "Big"}, Case{false, 25, nullptr}, Case{true, 25, "Big"},
                          Case{true, 5, nullptr}, Case{true, 40, "Huge"}}) {
        // The pop of the case before lasts 0.2 s. Unless it has ended, a case that expects nothing
        // to play would still see it.
        StepSeconds(1);
        (c.final ? mana->OnFinal : mana->OnUpdated)(c.n);
        EXPECT_EQ(pop->IsPlaying(), c.played != nullptr) << c.n;
        if (c.played) {
            EXPECT_TRUE(pop->IsPlaying(c.played)) << c.n;
        }
    }
}

constexpr std::string_view MessageYaml = R"(
Message:
  text: ""
  BattleUIPopSysWnd: {ctrl: ., msg: .}
  AnimatorCtrl: {}
  Animator: {In: wait 0.2, Out: wait 0.2}
)";

TEST_F(HudCounters, AMessageHoldsForItsTimeAndAnOpenDuringTheHoldStartsAgain) {
    const auto message = Make<BattleUIPopSysWnd>(MessageYaml);
    int ended = 0;
    message->OnAnimationEnd().Add([&] { ++ended; });
    message->Open("The slime gathers its strength!", 1);
    StepSeconds(0.5f);
    EXPECT_TRUE(message->IsPlaying()) << "it holds";
    // The first message would be over at 0.2 + 1 + 0.2 = 1.4 s. The next check comes at 1.5 s, so
    // whatever still plays there belongs to the second text.
    message->Open("The slime roars!", 1);
    StepSeconds(1);
    EXPECT_TRUE(message->IsPlaying()) << "a new text holds for its own time";
    EXPECT_EQ(ended, 0);
    StepSeconds(0.6f);
    EXPECT_FALSE(message->IsPlaying());
    EXPECT_FALSE(message->Owner().ActiveSelf());
    // A message replaced during its hold does not report an end, so two opens give one report.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(message->GetComponent<Text>()->GetText(), "The slime roars!");

    message->Open("", 0);
    StepSeconds(0.5f);
    EXPECT_EQ(ended, 2) << "a hold of 0 plays out as soon as the entry ends";
}

TEST_F(HudCounters, ABuffTextPopsByItsCategory) {
    const auto text = Make<BuffTextEffect>(R"(
Buff:
  text: ""
  BuffTextEffect: {text: .}
  Animator: {Up: wait 1, Down: wait 1, Block: wait 1, Pop: wait 1}
)");
    for (const auto& [category, state] :
         std::vector<std::pair<BuffCategory, const char*>>{{BuffCategory::Buff, "Up"},
                                                           {BuffCategory::Debuff, "Down"},
                                                           {BuffCategory::None, "Block"},
                                                           {BuffCategory::Board, "Pop"}}) {
        // No time is stepped between the cases: each Pop must take over at once from the 1 s state
        // of the one before.
        text->Category = category;
        text->Pop();
        EXPECT_TRUE(text->IsPlaying(state)) << state;
    }
}

TEST_F(HudCounters, TheFeverVoteShowsAMarkPerPlayerAndTheVetoOnlyOnce) {
    const auto manager = Node::Create("Battle")->AddComponent<BattleManager>();
    // The window is not handed the manager. The veto has to be set before the first Open, which
    // offers No because of it.
    manager->Score()->HasVeto = true;
    // The repeat makes the four marks P1 to P4 that the players list names. The layout does not
    // mark the window inactive, yet it has to start hidden.
    const auto vote = Make<BattleUIPopFeverConfirmWindow>(R"(
Vote:
  BattleUIPopFeverConfirmWindow: {yesButton: Yes, noButton: No, players: [Marks/P1, Marks/P2, Marks/P3, Marks/P4], agreesAnchor: Marks, rejectionObj: Rejected}
  Animator: {FadeIn: wait 0.2, FadeOut: wait 0.2}
  children:
    Yes: {size: 80, button: true}
    No: {size: 80, button: true}
    Rejected: {size: 10}
    Marks:
      children:
        P$n: {repeat: 4, size: 10, UIToggleObjCtrl: {on: [Lit]}, children: {Lit: {size: 10}}}
)");
    std::vector<bool> answers;
    vote->OnBtnClicked = [&](bool yes) { answers.push_back(yes); };
    EXPECT_FALSE(vote->Owner().ActiveSelf());
    // For two players the first two marks show and the other two are hidden. They start unlit, and
    // SetAgrees(1) lights the first.
    vote->Open(2);
    auto& node = vote->Owner();
    EXPECT_TRUE(node.Find("Marks/P2")->ActiveSelf());
    EXPECT_FALSE(node.Find("Marks/P3")->ActiveSelf());
    EXPECT_FALSE(node.Find("Marks/P1/Lit")->ActiveSelf());
    vote->SetAgrees(1);
    EXPECT_TRUE(node.Find("Marks/P1/Lit")->ActiveSelf());
    EXPECT_TRUE(node.Find("No")->ActiveSelf());
    // Answering No reports false once, takes the buttons away and uses up the veto, which the
    // second Open then shows.
    node.Find("No")->GetComponent<Button>()->Click();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(node.Find("Yes")->ActiveSelf()) << "the question is over";
    vote->Open(2);
    EXPECT_FALSE(node.Find("No")->ActiveSelf()) << "the veto is spent";
    vote->Close();
    StepSeconds(0.5f);
    EXPECT_FALSE(vote->Owner().ActiveSelf());
}

} // namespace
} // namespace Tamsel::Battle::Presentation
