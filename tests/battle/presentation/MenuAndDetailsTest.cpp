/*
 * Plays through the battle menu and the detail windows of members and enemies, with a real party,
 * score and HUD set up by Ready. The menu opens inside the main scene's information window, so the
 * tests press buttons by their visible label and look for texts on the screen. Two results matter
 * for the menu: whether OnDecide was called, and whether Busy has fallen, since a menu can also
 * end undecided. The last test repeats the setup for a player with gems, because the continue's
 * price is checked against them.
 */
#include "app/main/GameMainManager.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffInfo.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/windows/BattleMenuWindow.h"
#include "battle/presentation/windows/BattleUIDetailWnd.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "support/Masters.h"
#include "support/PlayerTest.h"
#include "support/SampleMember.h"
#include "support/ScriptedNetwork.h"
#include "support/WindowTest.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/windows/CommonInfoWindow.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Presentation {
namespace {

/// The battle's HUD in the persistent scene, whose information window the menu opens in.
class HudMenuAndDetails : public Testing::WindowTest {
protected:
    // The order matters: the masters come first, then the party, then the score that is
    // initialised from the party, and Begin last, once the HUD has a battle to show.
    void Ready(int members) {
        Testing::UseMasters(R"(
EnemyMaster: {EnemyId: 1, ModeId: 1, MonsterId: 1, Element: None, Hp: 1000, Attack: 100}
MonsterMaster: {MonsterId: 1, Name: Slime}
BuffMaster:
  columns: [Kind, Category, Affect, Timing]
  rows: [[AtkUp, Buff, 1, Always], [DefDown, Debuff, 2, Always]]
)");
        manager = Node::Create("Battle")->AddComponent<BattleManager>();
        std::vector<Party::PartyMemberInfoPtr> infos;
        for (int i = 0; i < members; ++i) {
            // Level 3 of 30 and 7 taps are the numbers the swiping test looks for on the screen.
            infos.push_back(Testing::SampleMember::InSlot(i, {.level = 3, .limitLevel = 30, .turnNum = 7, .def = 50}));
        }
        EXPECT_TRUE(manager->Party()->ApplyParty(infos));
        manager->Score()->Init(*manager->Party());
        hud = Make<BattleUI>("Hud: {use: Battle/Hud}", Main().WndAnchor());
        hud->Begin();
    }

    // The callback holds the caller's counter by reference, so that counter has to live as long as
    // the menu may still decide.
    Ref<BattleMenuWindow> OpenMenu(int& decided) {
        const auto menu = hud->Menu();
        menu->PlayIn(true);
        menu->OnDecide = [&decided] { ++decided; };
        Settle();
        return menu;
    }

    // Presses the first button whose label reads exactly so. A matching text with no button above
    // it, such as a heading, is passed over. FAIL returns from this function alone, so the calling
    // test goes on after it.
    static void Press(std::string_view label) {
        for (const auto& text : Engine::Scenes::FindComponents<Text>()) {
            if (text->PlainText() == label) {
                if (const auto button = text->Owner().GetComponentInParent<Button>()) {
                    button->Click();
                    return;
                }
            }
        }
        FAIL() << "no button " << label;
    }

    Ref<BattleManager> manager;
    Ref<BattleUI> hud;
};

TEST_F(HudMenuAndDetails, RetiringTakesASecondPressAndCloseGoesBackFirst) {
    Ready(1);
    int decided = 0;
    const auto menu = OpenMenu(decided);
    EXPECT_TRUE(menu->Busy());
    Press("Retire");
    Settle();
    EXPECT_TRUE(Shows("Press Retire again to leave."));
    // Close on the confirming page goes back one page instead of leaving the menu. The first press
    // is forgotten with it, so retiring takes two presses again.
    Press("Close");
    Settle();
    EXPECT_FALSE(Shows("Press Retire again to leave.")) << "back on the information page";
    EXPECT_TRUE(menu->Busy());
    Press("Retire");
    Settle();
    Press("Retire");
    Settle();
    EXPECT_EQ(decided, 1);
    EXPECT_FALSE(menu->Busy());
}

TEST_F(HudMenuAndDetails, AfterADefeatWithoutTheItemRetiringGivesTheContinueUpUndecided) {
    Ready(1);
    // The result is set before the menu opens, since it decides which page comes first.
    manager->Score()->SetResult(BattleResult::Continue);
    int decided = 0;
    const auto menu = OpenMenu(decided);
    EXPECT_TRUE(Shows("Continue")) << "the continue page stands for the information page";
    Press("Retire");
    Settle();
    Press("Retire");
    Settle();
    // Giving up the continue ends the menu without OnDecide; whoever waits sees Busy fall and no
    // decision.
    EXPECT_EQ(decided, 0);
    EXPECT_FALSE(menu->Busy());
}

TEST_F(HudMenuAndDetails, AmongSeveralPlayersTheMenuShowsItsOwnPagesAndAQuestWithoutMissionsShowsNone) {
    using EMode = BattleMenuContents::EMode;
    Ready(1);
    int decided = 0;
    OpenMenu(decided);
    // Looked up afresh at each call, as the menu is opened twice in this test. at(0) throws when
    // no contents are found, where an index would be undefined.
    const auto contents = [] { return Engine::Scenes::FindComponents<BattleMenuContents>().at(0); };
    ASSERT_TRUE(contents()->StepNow());
    EXPECT_EQ(contents()->StepNow()->Step, EMode::Idle);
    EXPECT_FALSE(contents()->Owner().Find("Info/Missions")->ActiveSelf()) << "the quest has no missions";
    Main().InfoWnd()->Close(true);
    Settle();

    // Set between the two openings, so the second one starts on the page for several players.
    manager->IsMultiBattle = true;
    const auto menu = OpenMenu(decided);
    ASSERT_TRUE(contents()->StepNow());
    EXPECT_EQ(contents()->StepNow()->Step, EMode::Multi);
    EXPECT_FALSE(contents()->Owner().Find("Info/Missions")->ActiveSelf());
    Press("Retire");
    Settle();
    EXPECT_EQ(contents()->StepNow()->Step, EMode::MultiRetire);
    Press("Retire");
    Settle();
    // The counter runs over both openings: closing the first from outside added nothing.
    EXPECT_EQ(decided, 1);
    EXPECT_FALSE(menu->Busy());
}

TEST_F(HudMenuAndDetails, TheInformationWindowsOwnCloseEndsTheMenuUndecided) {
    Ready(1);
    int decided = 0;
    const auto menu = OpenMenu(decided);
    // Closes the window around the menu, not the menu itself, which must not be left busy.
    Main().InfoWnd()->Close(true);
    Settle();
    EXPECT_FALSE(menu->Busy());
    EXPECT_EQ(decided, 0);
}

TEST_F(HudMenuAndDetails, SwipingTheMemberDetailGoesRoundTheParty) {
    Ready(3);
    const auto detail = hud->MemberDetail();
    detail->PlayIn(true);
    detail->Standby((*manager->Party())[2]);
    // With three members the index wraps: 2 + 1 gives 0, and one back from 0 gives 2. A swipe of 0
    // keeps the member.
    detail->OnSwipeResponce(1);
    EXPECT_EQ(detail->Member()->InPartyIndex(), 0) << "forward from the last shows the first";
    detail->OnSwipeResponce(-1);
    EXPECT_EQ(detail->Member()->InPartyIndex(), 2) << "backward from the first shows the last";
    detail->OnSwipeResponce(0);
    EXPECT_EQ(detail->Member()->InPartyIndex(), 2);
    Settle();
    EXPECT_TRUE(Shows("7")) << "the taps left";
    EXPECT_TRUE(Shows("Lv 3 / 30"));
    detail->PlayOut();
    Settle();
    EXPECT_EQ(detail->Member(), nullptr) << "closing lets the member's picture go";
}

TEST_F(HudMenuAndDetails, StatusLinesMarkWhatBuffsChange) {
    const auto line = Make<MemberDitailUIStatusNumber>(R"(
Line:
  MemberDitailUIStatusNumber: {txt: Value, up: Up, down: Down}
  children: {Value: {text: ""}, Up: {size: 10}, Down: {size: 10}}
)");
    const auto taps = Make<MemberDitailUIStatusTap>(R"(
Taps:
  MemberDitailUIStatusTap: {tap: Value, tapOn: Marks, tapLimit: 5, tapImgWidth: 20}
  children: {Value: {text: ""}, Marks: {size: [10, 20], solid: gold}}
)");
    struct Case {
        int correct;
        bool up;
        bool down;
    };
    // The sign of the correction picks the mark, and 0 hides both. All cases use one line, so a
    // mark left over from the case before would show.
    for (const Case& c : {Case{20, true, false}, Case{-5, false, true}, Case{0, false, false}}) {
        line->SetStatus(120, c.correct);
        EXPECT_EQ(line->Owner().Find("Up")->ActiveSelf(), c.up) << c.correct;
        EXPECT_EQ(line->Owner().Find("Down")->ActiveSelf(), c.down) << c.correct;
    }
    // Seven taps are written as a number, but the strip stops at the limit: 5 marks of 20 make
    // 100, not 140.
    taps->SetStatus(7, 0);
    EXPECT_EQ(taps->Owner().Find("Value")->GetComponent<Text>()->GetText(), "7");
    EXPECT_FLOAT_EQ(taps->Owner().Find("Marks")->Size().x, 100) << "no more marks than the limit";
}

TEST_F(HudMenuAndDetails, TheDetailMarksTheStatusLinesThatBuffsRaiseOrLower) {
    Ready(1);
    // Nothing is handed these settings; Ready is called on them before the first buff is added,
    // and the local pointer keeps them to the end of the test.
    const auto settings = std::make_shared<BuffSetting>(
        std::vector<BuffSetting::DefSets>{{BuffCategory::Buff, std::make_shared<SeveralBuffSetting>()},
                                          {BuffCategory::Debuff, std::make_shared<SeveralBuffSetting>()}},
        std::vector<std::shared_ptr<SeveralBuffSetting>>());
    settings->Ready();
    const auto member = (*manager->Party())[0];
    // One buff raises the attack and one lowers the defence, with a negative efficacy for the
    // latter, so each line has to show a different mark.
    for (const auto& [kind, efficacy] : {std::pair{BuffKind::AtkUp, 200}, std::pair{BuffKind::DefDown, -200}}) {
        BuffInfo info;
        info.Kind = kind;
        info.SetEfficacy(efficacy);
        info.SetTurn(3);
        manager->Score()->MembersScore().AddBuff(info, member);
    }
    const auto detail = hud->MemberDetail();
    detail->PlayIn(true);
    // The buffs are in the score before the member is shown, so the lines already include them.
    detail->Standby(member);
    const auto status = detail->Owner().Find("Frame/Status");
    const auto shown = [&](std::string_view path) { return status->Find(path)->ActiveSelf(); };
    EXPECT_TRUE(shown("Atk/Up"));
    EXPECT_FALSE(shown("Atk/Down"));
    EXPECT_TRUE(shown("Def/Down"));
    EXPECT_FALSE(shown("Def/Up"));
    EXPECT_FALSE(shown("Heal/Up") || shown("Heal/Down")) << "an unchanged heal shows neither";
}

TEST_F(HudMenuAndDetails, AMemberWithoutAbilitiesShowsEveryAbilityRowEmpty) {
    Ready(1);
    const auto detail = hud->MemberDetail();
    detail->PlayIn(true);
    // As the rows of a member with abilities, shown before.
    const auto row = detail->Owner().Find("Frame/Abilities/Ability2");
    ASSERT_TRUE(row);
    // Set the wrong way round on purpose: a Standby that skipped the rows of a member without
    // abilities would leave them like this.
    row->Find("Valid")->SetActive(true);
    row->Find("Invalid")->SetActive(false);
    detail->Standby((*manager->Party())[0]);
    EXPECT_FALSE(row->Find("Valid")->ActiveSelf());
    EXPECT_TRUE(row->Find("Invalid")->ActiveSelf());
}

TEST_F(HudMenuAndDetails, AClosedEnemyDetailIsMadeAnewOnTheNextUse) {
    Ready(1);
    const auto enemy = Combat::EnemyMonster::Create(1);
    manager->Score()->EnemysScore().AddEnemy(enemy);
    const auto first = hud->MonsterDetail();
    first->Standby(enemy);
    first->PlayIn(true);
    Settle();
    EXPECT_TRUE(Shows("Slime")) << "the detail names its enemy";
    EXPECT_TRUE(Shows("No buffs"));
    first->PlayOut();
    Settle();
    // The reference turns empty once the closed window is gone, so a caller has to ask the HUD for
    // the detail each time instead of keeping it.
    EXPECT_FALSE(first);
    const auto second = hud->MonsterDetail();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
}

/// The menu after a defeat, for a player whose gems the continue's price is counted against.
class HudMenuContinue : public Testing::PlayerTest {};

TEST_F(HudMenuContinue, TheContinueButtonWaitsForThePriceInHand) {
    const auto manager = Node::Create("Battle")->AddComponent<BattleManager>();
    // The continue is offered for a particular quest, so this one is looked up and checked before
    // the battle is prepared.
    manager->Quest = QuestMasterItemEx::Find(10, 1001, 100101);
    ASSERT_TRUE(manager->Quest);
    ASSERT_TRUE(manager->Party()->ApplyParty({Testing::SampleMember::InSlot(0)}));
    manager->Score()->Init(*manager->Party());
    manager->Score()->SetResult(BattleResult::Continue);
    const auto hud = Make<BattleUI>("Hud: {use: Battle/Hud}", Main().WndAnchor());
    hud->Begin();
    // Finds the button anew at each call, as the menu is opened a second time further down.
    const auto yes = [] {
        return Engine::Scenes::FindComponents<BattleMenuContents>()
            .at(0)
            ->Owner()
            .Find("Buttons/Yes")
            ->GetComponent<UIButtonObj>();
    };
    // The price is 50 of the 70 paid gems the player holds.
    hud->Menu()->PlayIn(true);
    StepSeconds(1);
    EXPECT_TRUE(yes()->Enable());
    Main().InfoWnd()->Close(true);
    StepSeconds(1);

    // The new answer takes effect with LoadPlayer. It is loaded while the menu is closed, and the
    // next opening compares the price of 50 with 30.
    network->answers["api/user/itemdata"] = R"({"items": [{"itemID": {"category": "Gem", "id": 1002}, "num": 30}]})";
    LoadPlayer();
    hud->Menu()->PlayIn(true);
    StepSeconds(1);
    EXPECT_FALSE(yes()->Enable()) << "30 gems do not pay for a continue";
}

} // namespace
} // namespace Tamsel::Battle::Presentation
