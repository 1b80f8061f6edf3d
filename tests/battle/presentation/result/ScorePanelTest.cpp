#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "battle/presentation/result/ResultUI.h"
#include "support/ContentTest.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::UI::Result {
namespace {

using ScorePanelTest = Testing::ContentTest;

TEST_F(ScorePanelTest, TheScorePanelShowsTheWinOrLossPictureOnlyForAWinOrALoss) {
    const Ref<BattleManager> manager = Node::Create("Battle")->AddComponent<BattleManager>();
    const auto panel = Make<ResultUI>(R"(
Panel:
  Battle::UI::Result::ResultUI: {_refAnimator: ., _scrollNodeFolder: Rows, _scorePrefab: Templates/Score, _charaScorePrefab: Templates/Member, _bt: Next, _winImage: Won, _loseImage: Lost}
  AnimatorCtrl:
  Animator: {FadeIn: fade-in 0.1}
  children:
    Won: {active: false}
    Lost: {active: false}
    Rows: {}
    Next: {use: Common/Button, active: false}
    Templates:
      active: false
      children:
        Score: {ResultUIScore: {}}
        Member: {ResultUICharacterScore: {}}
)");
    const std::tuple<BattleResult, bool, bool> cases[] = {
        {BattleResult::Win, true, false},      {BattleResult::Lose, false, true},
        {BattleResult::TimeOut, false, false}, {BattleResult::Continue, false, false},
        {BattleResult::None, false, false},
    };
    for (const auto& [result, won, lost] : cases) {
        manager->Score()->SetResult(result);
        panel->FadeIn();
        StepSeconds(0.2f);
        EXPECT_EQ(panel->Owner().Find("Won")->ActiveSelf(), won) << EnumToString(result);
        EXPECT_EQ(panel->Owner().Find("Lost")->ActiveSelf(), lost) << EnumToString(result);
    }
}

} // namespace
} // namespace Tamsel::Battle::UI::Result
