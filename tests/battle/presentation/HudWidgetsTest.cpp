/*
 * Checks the HUD's windows and gauges through their public calls and the state of their nodes. The
 * first half follows the confirm windows: how playing in and out, the buttons and the answer
 * depend on each other, and how the HUD keeps one of them open. The second half feeds readings to
 * the fever button, the attack counters, the health bars and the skill button, and looks at texts,
 * marks and running animations. Most checks depend on time, so the steps are chosen against the
 * waits written in each layout.
 */
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/hud/BattleUIAttackCounter.h"
#include "battle/presentation/hud/BattleUIFerverButton.h"
#include "battle/presentation/hud/BattleUIPartyHP.h"
#include "battle/presentation/windows/BattleUIPopConfirmWnd.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/text/MainTexts.h"
#include "support/ContentTest.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "util/containers/ScoreValues.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

using HudWindows = Testing::ContentTest;

// Three pairs of states, for a plain, a skill and a machina question. Playing in takes 0.3 s and
// playing out 0.2 s, so a step of 0.5 s completes either.
constexpr std::string_view ConfirmYaml = R"(
Confirm:
  BattleUIPopConfirmWnd: {closeBtn: Close, BtnOk: Ok, MainText: Question}
  Animator: {In: wait 0.3, Out: wait 0.2, SkillIn: wait 0.3, SkillOut: wait 0.2, MachinaIn: wait 0.3, MachinaOut: wait 0.2}
  children:
    Question: {text: ""}
    Ok: {size: 100, button: true}
    Close: {size: 100, button: true}
)";

// True when the named button of the window would take a press.
bool Interactable(const Ref<BattleUIPopConfirmWnd>& window, std::string_view name) {
    return window->Owner().Find(name)->GetComponent<Button>()->IsInteractable();
}

void Click(const Ref<BattleUIPopConfirmWnd>& window, std::string_view name) {
    window->Owner().Find(name)->GetComponent<Button>()->Click();
}

TEST_F(HudWindows, AWindowClosedWhilePlayingInGoesAtOnceAndAnswersCancelAfterAnEarlierYes) {
    const auto window = Make<BattleUIPopConfirmWnd>(ConfirmYaml);
    window->OpenConfirm("Skip?", "Skip");
    // Past the 0.3 s of playing in, from which point the buttons answer.
    StepSeconds(0.5f);
    EXPECT_TRUE(Interactable(window, "Ok"));
    EXPECT_TRUE(Interactable(window, "Close"));
    Click(window, "Ok");
    EXPECT_EQ(window->Result, ConfirmResult::Yes) << "the answer stands as the window starts to play out";
    EXPECT_TRUE(window->WindowActive());
    StepSeconds(0.5f);
    EXPECT_FALSE(window->WindowActive());
    EXPECT_FALSE(window->Owner().ActiveSelf());

    // The same window is used again on purpose: its Result still holds the Yes from above, which
    // this opening has to clear.
    window->OpenSkillConfirm(nullptr, 2, "Use", true, true);
    EXPECT_FALSE(Interactable(window, "Ok")) << "nothing answers while the window plays in";
    EXPECT_FALSE(Interactable(window, "Close"));
    StepSeconds(0.1f);
    // Only 0.1 s of the 0.3 s has played. Closing now skips the playing out and hides the window
    // within the call.
    window->PlayOut();
    EXPECT_FALSE(window->WindowActive());
    EXPECT_FALSE(window->Owner().ActiveSelf());
    EXPECT_EQ(window->Result, ConfirmResult::Cancel) << "an old Yes must not fire the skill";
    // Long enough for the remaining 0.2 s of the opening to have ended, had it gone on.
    StepSeconds(0.5f);
    EXPECT_FALSE(window->Owner().ActiveSelf()) << "the cut in-animation does not open it later";
}

TEST_F(HudWindows, TheButtonsOfASkillQuestionFollowWhetherItMayBeCancelled) {
    struct Case {
        bool enableCancel;
        bool valid;
        bool ok;
        bool close;
    };
    // An invalid skill that may be cancelled leaves just Close. When cancelling is not allowed, Ok
    // stays usable even for an invalid skill, so the player can still leave the question.
    for (const Case& c :
         {Case{true, false, false, true}, Case{false, false, true, false}, Case{true, true, true, true}}) {
        // A new window for each case, so neither buttons nor Result carry over.
        const auto window = Make<BattleUIPopConfirmWnd>(ConfirmYaml);
        window->OpenSkillConfirm(nullptr, 0, "Use", c.enableCancel, c.valid);
        StepSeconds(0.5f);
        EXPECT_EQ(Interactable(window, "Ok"), c.ok) << c.enableCancel << c.valid;
        EXPECT_EQ(Interactable(window, "Close"), c.close) << c.enableCancel << c.valid;
        // Until a button is pressed the result reads Cancel.
        EXPECT_EQ(window->Result, ConfirmResult::Cancel);
    }
}

TEST_F(HudWindows, AWindowUnderAHiddenParentOpensAndClosesAtOnce) {
    const auto parent = Make("Hidden: {active: false}");
    // The window is a child of an inactive node, so it counts as open without being visible.
    const auto window = Make<BattleUIPopConfirmWnd>(ConfirmYaml, parent);
    window->OpenConfirm("Skip?", "Skip");
    EXPECT_TRUE(window->WindowActive());
    // Were closing to wait for an animation here, WindowActive could stay true and hold up whoever
    // waits on it.
    window->PlayOut();
    EXPECT_FALSE(window->WindowActive()) << "a flow that waits on it goes on";
    StepSeconds(0.1f);
    EXPECT_FALSE(window->WindowActive()) << "the end of the cut opening is not heard later";
    EXPECT_FALSE(Interactable(window, "Ok"));
}

TEST_F(HudWindows, TheHudKeepsOneWindowOpenAndTakingTheOpenOneAgainLeavesItAlone) {
    // Adds a second window to the shipped HUD. It has neither an Ok button nor a text, and has to
    // work without them.
    const auto hud = Make<BattleUI>(R"(
Hud:
  use: Battle/Hud
  children:
    Other:
      active: false
      BattleUIPopConfirmWnd: {closeBtn: Close}
      Animator: {In: wait 0.3, Out: wait 0.2, SkillIn: wait 0.3, SkillOut: wait 0.2, MachinaIn: wait 0.3, MachinaOut: wait 0.2}
      children: {Close: {size: 100, button: true}}
)");
    const auto confirm = hud->Owner().Find("Confirm")->GetComponent<BattleUIPopConfirmWnd>();
    const auto other = hud->Owner().Find("Other")->GetComponent<BattleUIPopConfirmWnd>();

    // This test sets up no party, so there is no detail to open and the call gives nothing back.
    EXPECT_FALSE(hud->OpenMachinaDetailWindow(0));
    // The call both opens the window and makes it the HUD's open one, which is why the switch
    // below counts as taking it again.
    EXPECT_EQ(hud->OpenSkipConfirmWindow(3), confirm);
    StepSeconds(0.5f);
    hud->SwitchOverwrapWindow(confirm);
    EXPECT_TRUE(confirm->WindowActive()) << "the open window is not played out by taking it again";
    StepSeconds(0.5f);
    EXPECT_TRUE(confirm->Owner().ActiveSelf());

    // Switching does not play a window in; it records the given one as open and plays the former
    // one out. The new window is therefore played in first.
    other->PlayIn(true);
    hud->SwitchOverwrapWindow(other);
    EXPECT_EQ(hud->OpenedWindow(), other);
    StepSeconds(0.5f);
    EXPECT_FALSE(confirm->Owner().ActiveSelf()) << "the window that was open plays out";
    EXPECT_TRUE(other->Owner().ActiveSelf());

    hud->CloseOverwrapWindow();
    StepSeconds(0.5f);
    EXPECT_FALSE(other->Owner().ActiveSelf());
    EXPECT_EQ(hud->OpenedWindow(), nullptr);
    // Closing with no window open must do nothing.
    hud->CloseOverwrapWindow();
}

using HudWidgets = Testing::ContentTest;

// Bar is both the gauge and the button. The fever directions run on Dir: the sync module starts
// FeverIn there, and the other states play on the same animator.
constexpr std::string_view FeverYaml = R"(
Fever:
  BattleUIFerverButton: {gaugeUI: Bar, parcent: Percent, fullGaugeObj: Full, btnFever: Bar, inFeverDir: .}
  PlayModuleSyncShot: {modules: [{module: Dir, animeName: FeverIn, playOutDisable: false}]}
  children:
    Bar: {use: Gauges/Bar, button: true}
    Percent: {text: ""}
    Full: {size: 10, solid: gold}
    Dir:
      AnimatorCtrl: {}
      Animator: {FeverIn: wait 0.5, FeverOut: wait 0.5, FeverFull: wait 0.5, FeverLack: wait 0.5}
)";

TEST_F(HudWidgets, TheFeverButtonAnnouncesAFullGaugeOncePerFilling) {
    const auto fever = Make<BattleUIFerverButton>(FeverYaml);
    const auto dir = fever->Owner().Find("Dir")->GetComponent<AnimatorCtrl>();
    const auto percent = fever->Owner().Find("Percent")->GetComponent<Text>();
    const auto full = fever->Owner().Find("Full");
    fever->Init();

    fever->Fever(0.5f);
    EXPECT_EQ(percent->GetText(), "50%");
    EXPECT_FALSE(dir->IsPlaying());
    // 99.9 is cut to 99, so 100% appears no earlier than a full gauge.
    fever->Fever(0.999f);
    EXPECT_EQ(percent->GetText(), "99%") << "the percentage is cut, not rounded";
    // A reading above 1 is shown as 100%.
    fever->Fever(1.2f);
    EXPECT_EQ(percent->GetText(), "100%");
    EXPECT_TRUE(full->ActiveSelf());
    EXPECT_TRUE(dir->IsPlaying("FeverFull"));
    // Lets the 0.5 s announcement end. Otherwise it would still be playing below and could not be
    // told from a second one.
    StepSeconds(1);
    fever->Fever(1.3f);
    EXPECT_FALSE(dir->IsPlaying()) << "a second full reading announces nothing";
    // An emptied gauge plays FeverLack and hides the full mark.
    fever->Fever(0);
    EXPECT_TRUE(dir->IsPlaying("FeverLack"));
    EXPECT_FALSE(full->ActiveSelf());
    StepSeconds(1);

    // The button has not been enabled yet, so there is no FeverIn to answer with a FeverOut.
    fever->DisableButton();
    EXPECT_FALSE(dir->IsPlaying()) << "a disabled button has nothing to play out";
    int pressed = 0;
    // The callback has to return a bool; this one counts the press and returns true.
    fever->OnFeverButtonCallback = [&] { return ++pressed > 0; };
    fever->EnableButton();
    EXPECT_TRUE(dir->IsPlaying("FeverIn"));
    fever->Owner().Find("Bar")->GetComponent<Button>()->Click();
    EXPECT_EQ(pressed, 1);
    // Now that the button was enabled, disabling it does play out, even though FeverIn has not
    // finished.
    fever->DisableButton();
    EXPECT_TRUE(dir->IsPlaying("FeverOut"));
}

TEST_F(HudWidgets, TheFeverTimerRoundsItsSecondsUp) {
    const auto timer = Make<BattleUIFerverTimer>("Timer: {text: \"\", BattleUIFerverTimer: {number: .}}");
    const auto text = timer->GetComponent<Text>();
    // Rounding up turns 2.01 into 3, so 0 is not shown while some time is left.
    timer->CountDown(2.01f);
    EXPECT_EQ(text->GetText(), "3");
    timer->CountDown(0);
    EXPECT_EQ(text->GetText(), "0");
}

constexpr std::string_view CounterYaml = R"(
Counter:
  text: ""
  BattleUIAttackCounter: {counterText: .}
  Animator: {Action: wait 0.1}
)";

TEST_F(HudWidgets, TheAttackCounterRollsWithinItsTimeAndANewTotalNeverShortensIt) {
    const auto counter = Make<BattleUIAttackCounter>(CounterYaml);
    const auto text = counter->GetComponent<Text>();
    counter->AttackCount(300, 0.4f);
    StepSeconds(0.2f);
    EXPECT_GT(counter->Shown(), 0);
    EXPECT_LT(counter->Shown(), 300);
    EXPECT_FALSE(text->GetText().empty());
    // 0.2 s of the first roll are left, more than the 0.1 s asked for, so the longer time is kept:
    // still rolling after 0.1 s, done after 0.3 s.
    counter->AttackCount(500, 0.1f);
    StepSeconds(0.1f);
    EXPECT_TRUE(counter->Rolling()) << "the longer time that was left still holds";
    StepSeconds(0.2f);
    EXPECT_FALSE(counter->Rolling());
    EXPECT_EQ(counter->Shown(), 500);

    counter->SetCount(0);
    EXPECT_EQ(text->GetText(), "");
    // The target was set to 0 above, so a count taken while hidden would show as 20.
    counter->Owner().SetActive(false);
    counter->AttackCount(20, 0.1f);
    EXPECT_EQ(counter->Target(), 0) << "a hidden counter ignores counts";
}

TEST_F(HudWidgets, TheAttackCountersPopPlaysThroughWhileTheNumberRolls) {
    const auto counter = Make<BattleUIAttackCounter>(CounterYaml);
    const auto animator = counter->GetComponent<Animator>();
    counter->AttackCount(300, 0.5f);
    float longest = 0;
    // Adds up the frame times as they are stepped. The loop stops near 0.4 s, inside the 0.5 s
    // roll, so the number is changing throughout.
    for (float t = 0; t < 0.4f; t += Time::Delta()) {
        Step();
        // The pop lasts 0.1 s. Started again at each change, its time would stay near one frame's
        // share; the highest value seen shows whether it got further.
        longest = std::max(longest, animator->CurrentState(0).normalizedTime);
    }
    EXPECT_TRUE(counter->Rolling());
    EXPECT_GT(longest, 0.5f) << "a number that changes every frame does not start the pop again while it plays";
}

TEST_F(HudWidgets, TheUpperAttackCountDownWritesASpriteADigitAndNothingForZero) {
    const auto countDown = Make<BattleUIUpperAttackCountDown>(
        "CountDown: {text: \"\", BattleUIUpperAttackCountDown: {counter: .}, Animator: {In: wait 0.1, Out: wait 0.1}}");
    const auto text = countDown->GetComponent<Text>();
    // Each digit becomes its own sprite tag, in reading order.
    countDown->SetCount(12);
    EXPECT_EQ(text->GetText(), "<sprite=1><sprite=2>");
    countDown->SetCount(0);
    EXPECT_EQ(text->GetText(), "");
}

constexpr std::string_view HpYaml = R"(
Hp:
  BattleUIPartyHP: {main: Main, back: Back, dangerObj: Danger}
  children:
    Back: {use: Gauges/Bar}
    Main: {use: Gauges/Bar}
    Danger: {size: 10, solid: red}
)";

TEST_F(HudWidgets, AMembersBackBarWaitsAfterAHitAndThenTrails) {
    const auto hp = Make<BattleUIPartyHP>(HpYaml);
    ScoreIntRange range;
    range.SetMax(100);
    range.SetValue(100);
    // The first reading fills both bars; the hit that follows is measured from there.
    hp->OnUpdateHP(range, 0);
    range.SetValue(50);
    hp->OnUpdateHP(range, -50);
    EXPECT_FLOAT_EQ(hp->MainRatio(), 0.5f);
    // The step is passed in by hand, so the sums below do not depend on the test's frame time.
    const float frame = 0.05f;
    for (int i = 0; i < 4; ++i) {
        hp->UpdateHp(frame);
    }
    EXPECT_FLOAT_EQ(hp->BackRatio(), 1) << "it waits 0.2 s";
    // Ten steps are 0.5 s, at half a bar a second a drop of 0.25 from 1. The tolerance of 0.03
    // allows for one step more or less, which is 0.025.
    for (int i = 0; i < 10; ++i) {
        hp->UpdateHp(frame);
    }
    EXPECT_NEAR(hp->BackRatio(), 0.75f, 0.03f) << "then drains at half a bar a second";
    // Twelve steps would drain another 0.3, but 0.25 brings the back bar to the main bar, where it
    // stops.
    for (int i = 0; i < 12; ++i) {
        hp->UpdateHp(frame);
    }
    EXPECT_FLOAT_EQ(hp->BackRatio(), 0.5f);

    range.SetValue(80);
    hp->OnUpdateHP(range, 30);
    EXPECT_FLOAT_EQ(hp->BackRatio(), 0.8f) << "a heal snaps both bars";
}

TEST_F(HudWidgets, TheDangerColourBeginsAtTheDangerRatioAndAKnockOutOnlyHidesTheMark) {
    const auto hp = Make<BattleUIPartyHP>(HpYaml);
    const auto danger = hp->Owner().Find("Danger");
    std::vector<bool> heard;
    hp->OnDanger = [&](bool on) { heard.push_back(on); };
    ScoreIntRange range;
    range.SetMax(100);
    // 20 of 100 is in danger and 21 is not, so the border itself belongs to the danger side. The
    // first reading is reported even though it is not in danger. At 0 the mark goes and no call is
    // made, hence three reports for four readings.
    for (const int value : {30, 20, 21, 0}) {
        range.SetValue(value);
        hp->OnUpdateHP(range, -1);
    }
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false})) << "a knock-out tells nothing";
    EXPECT_FALSE(danger->ActiveSelf());
}

TEST_F(HudWidgets, TheDangerRatioIsTheBattleTuningsWhenThereIsOne) {
    // The settings are made before the bar, which then takes its ratio from them.
    Make(R"(
Settings:
  BattleSetting:
    displaySetting: Battle/PuzzleDisplay
    bonusSetting: Battle/LinkBonus
    elementSetting: Battle/Elements
    modeSetting: [Battle/Modes/Normal]
    DangerHPRatio: 0.5
)");
    const auto hp = Make<BattleUIPartyHP>(HpYaml);
    ScoreIntRange range;
    range.SetMax(100);
    range.SetValue(40);
    hp->OnUpdateHP(range, -60);
    EXPECT_FLOAT_EQ(hp->Dhpratio(), 0.5f);
    EXPECT_TRUE(hp->Owner().Find("Danger")->ActiveSelf()) << "40 % is in danger under a ratio of a half";
}

constexpr std::string_view SkillYaml = R"(
Skill:
  BattleUIPartyMemberSKill: {cdText: Cd, onSwitch: On, lockSwitch: Lock, skillOnEff: Ready}
  children:
    Cd: {text: ""}
    On: {UIDisplaySwitchSimple: {onObjects: [Charged]}, children: {Charged: {size: 10}}}
    Lock: {UIDisplaySwitchSimple: {onObjects: [Locked]}, children: {Locked: {size: 10}}}
    Ready: {size: 10}
)";

TEST_F(HudWidgets, TheSkillButtonReportsItsChargeOnceAndShowsWhatHoldsItBack) {
    const auto skill = Make<BattleUIPartyMemberSKill>(SkillYaml);
    auto& node = skill->Owner();
    std::vector<bool> synced;
    // Records each report of the charge, so a repeated one would show as a second element.
    skill->Sync.Add([&](bool on) { synced.push_back(on); });
    ScoreIntRange coolDown;
    coolDown.SetMax(5);
    coolDown.SetValue(3);
    ScoreIntRange hp;
    hp.SetMax(100);
    hp.SetValue(100);
    // Joining ties the button to both ranges: the later add calls on them reach it without another
    // call. At 3 of 5 the text tells the 2 still to go.
    skill->Joint(coolDown, hp);
    EXPECT_EQ(node.Find("Cd")->GetComponent<Text>()->GetText(), Format(MainTexts::GetCommonTxt("RemainCD"), 2));

    coolDown.add(2);
    // Adding 0 leaves the full charge as it is and must not report it a second time.
    coolDown.add(0);
    EXPECT_EQ(synced, std::vector<bool>{true});
    EXPECT_TRUE(node.Find("On/Charged")->ActiveSelf());

    skill->OnActChange(0);
    EXPECT_TRUE(node.Find("Ready")->ActiveSelf());
    skill->OnActChange(-1);
    EXPECT_FALSE(node.Find("Ready")->ActiveSelf()) << "the first tap of the turn ends the chance";
    // Brings the chance back, because the checks after the lock and the knock-out need it.
    skill->OnActChange(0);

    skill->SetSkillLock(true);
    EXPECT_TRUE(node.Find("Lock/Locked")->ActiveSelf());
    EXPECT_FALSE(node.Find("On/Charged")->ActiveSelf());
    EXPECT_EQ(synced.size(), 1U) << "a lock changes the look, not the report";
    skill->SetSkillLock(false);

    // At 0 health the member looks locked although no lock is set.
    hp.add(-100);
    EXPECT_TRUE(node.Find("Lock/Locked")->ActiveSelf());
    EXPECT_FALSE(node.Find("Ready")->ActiveSelf());
    // Any health lifts that look again. The charge and the turn's chance were kept, so the ready
    // mark returns by itself.
    hp.add(10);
    EXPECT_FALSE(node.Find("Lock/Locked")->ActiveSelf());
    EXPECT_TRUE(node.Find("Ready")->ActiveSelf());
}

TEST_F(HudWidgets, TheSkillButtonOfAMemberWithoutASkillCountsNothing) {
    const auto skill = Make<BattleUIPartyMemberSKill>(SkillYaml);
    // Left without a maximum, which is how a member without a skill looks here. 0 of 0 must not
    // pass for a full charge.
    ScoreIntRange coolDown;
    ScoreIntRange hp;
    hp.SetMax(100);
    hp.SetValue(100);
    skill->Joint(coolDown, hp);
    EXPECT_EQ(skill->Owner().Find("Cd")->GetComponent<Text>()->GetText(), "");
    EXPECT_FALSE(skill->Owner().Find("On/Charged")->ActiveSelf());
}

} // namespace
} // namespace Tamsel::Battle::Presentation
