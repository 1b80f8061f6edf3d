/*
 * Fades a score panel in and out and checks its pictures, rows, button and step. The battle's
 * result travels through the manager's score: the panel is never handed the manager, so the result
 * has to be set there before FadeIn. FadeIn brings one row, MakeScore adds more, and FadeOut sends
 * them off one after another before the step returns to None.
 */
#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/presentation/result/ResultUI.h"
#include "engine/ui/graphics/Text.h"
#include "support/ContentTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::UI::Result {
namespace {

using ScorePanelTest = Testing::ContentTest;

/// A score panel whose rows leave 0.2 s apart.
constexpr std::string_view PanelYaml = R"(
Panel:
  Battle::UI::Result::ResultUI: {_refAnimator: ., _scrollNodeFolder: Rows, _scorePrefab: Templates/Score, _charaScorePrefab: Templates/Member, _bt: Next, _winImage: Won, _loseImage: Lost, _outSpan: 0.2}
  AnimatorCtrl:
  Animator: {FadeIn: fade-in 0.1, FadeOut: fade-out 0.1}
  children:
    Won: {active: false}
    Lost: {active: false}
    Rows: {}
    Next: {use: Common/Button, active: false}
    Templates:
      active: false
      children:
        Score: {ResultUIScore: {_text: Label}, Animator: {Out: fade-out 0.05}, children: {Label: {text: ""}}}
        Member: {ResultUICharacterScore: {}}
)";

TEST_F(ScorePanelTest, ItShowsTheWinOrLossPictureOnlyForAWinOrALossAndItsRowsGoWithIt) {
    const Ref<BattleManager> manager = Node::Create("Battle")->AddComponent<BattleManager>();
    const auto panel = Make<ResultUI>(PanelYaml);
    const std::tuple<BattleResult, bool, bool> cases[] = {
        {BattleResult::Win, true, false},      {BattleResult::Lose, false, true},
        {BattleResult::TimeOut, false, false}, {BattleResult::Continue, false, false},
        {BattleResult::None, false, false},
    };
    // One panel serves all the cases, so every pass also shows that the fade-out left nothing
    // behind: a picture or row kept from a win would fail the next case.
    for (const auto& [result, won, lost] : cases) {
        manager->Score()->SetResult(result);
        panel->FadeIn();
        // Longer than the 0.1 s fade-in, so the panel has come to rest in Idle and its button is
        // out.
        StepSeconds(0.2f);
        EXPECT_EQ(panel->Owner().Find("Won")->ActiveSelf(), won) << EnumToString(result);
        EXPECT_EQ(panel->Owner().Find("Lost")->ActiveSelf(), lost) << EnumToString(result);
        EXPECT_EQ(panel->CurrentStep(), ResultUI::Step::Idle);
        EXPECT_TRUE(panel->Owner().Find("Next")->ActiveSelf());
        const Ref<Node> rows = panel->Owner().Find("Rows");
        ASSERT_EQ(rows->Children().size(), 1u) << "one row comes in with the panel";
        EXPECT_EQ(rows->Children().front()->Find("Label")->GetComponent<Text>()->PlainText(), "[RECORDES]");

        panel->FadeOut();
        StepSeconds(0.5f);
        EXPECT_EQ(panel->CurrentStep(), ResultUI::Step::None);
        EXPECT_TRUE(rows->Children().empty()) << "and goes out with it";
        EXPECT_FALSE(panel->Owner().Find("Next")->ActiveSelf());
    }
}

TEST_F(ScorePanelTest, FadingOutLetsEachRowGoItsSpanAfterTheOneBefore) {
    const Ref<BattleManager> manager = Node::Create("Battle")->AddComponent<BattleManager>();
    const auto panel = Make<ResultUI>(PanelYaml);
    panel->FadeIn();
    StepSeconds(0.2f);
    // With the row from FadeIn these make three, so the fade-out takes at most 3 × 0.2 s for the
    // rows and 0.1 s for the panel, about 0.7 s. The checks at 0.3 s and 0.9 s lie on either side
    // of that.
    panel->MakeScore("Taps", 12);
    panel->MakeScore("Chain", 4);
    panel->FadeOut();
    StepSeconds(0.3f);
    EXPECT_EQ(panel->CurrentStep(), ResultUI::Step::FadeOut) << "three rows, 0.2 s apart, before the panel goes";
    StepSeconds(0.6f);
    EXPECT_EQ(panel->CurrentStep(), ResultUI::Step::None);
}

} // namespace
} // namespace Tamsel::Battle::UI::Result
