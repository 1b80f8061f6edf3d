/*
 * Checks the path of an ability from master rows to its result: linked panels are counted into
 * levels, levels become steps, and steps fire actions on targets. Small tests build one controller
 * through Ctrl and read its condition, efficacy or caption; larger ones put several abilities on a
 * member and drive them through a turn and a rotation. Record swaps an ability's targets for a
 * Recorder, so amounts can be compared exactly and no enemy loses HP. The last tests need the main
 * scene, because they load effect bundles or read the packed masters.
 */
#include "battle/combat/ability/AbilityAction.h"
#include "battle/combat/ability/AbilityCondition.h"
#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/ability/AbilityEffect.h"
#include "battle/combat/ability/AbilityEfficacy.h"
#include "battle/combat/ability/PartyMemberAbilityCtrl.h"
#include "battle/combat/ability/PlayerExSkillManager.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/combat/util/UnitParams.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffInfo.h"
#include "battle/core/buff/BuffSetting.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/core/score/UnitScore.h"
#include "engine/format/Format.h"
#include "masterdata/MasterManager.h"
#include "masterdata/ability/AbilityMasterItem.h"
#include "masterdata/enums/ElementEx.h"
#include "masterdata/managers/MasterDataManager.h"

#include "battle/combat/CombatFixture.h"
#include "support/MainSceneTest.h"

#include <map>
#include <numeric>

namespace Tamsel::Battle::Combat {
namespace {

using Testing::CombatTest;

/// The language rows that captions are made of.
constexpr const char* Language = R"(
AbilityLanguageMaster:
  columns: [LangId, Text]
  rows: [[1, " / "], [2, "{0} for {1} turns"], [4, Always], [5, "{0} x{1}"]]
)";

/// Keeps what an action gives its targets instead of applying it.
class Recorder final : public FixEnemyTarget {
public:
    std::vector<int> damages;
    std::vector<Element> elements;
    std::vector<bool> trueDamage;
    std::vector<BuffInfo> buffs;

    // Evaluates the calculator just as a real hit would and keeps the result, with the element and
    // the true-damage flag of the same hit at the same index. The amount is returned as damage
    // dealt, though no HP changes.
    int Damaged(const std::shared_ptr<BattleAttackInfo>& atk,
                const std::shared_ptr<IEfficacyCalculator>& calculator) override {
        damages.push_back(calculator->GetEfficacy());
        elements.push_back(atk->Element);
        trueDamage.push_back(atk->TrueDamage());
        return damages.back();
    }
    void Addbuff(const BuffInfo& info) override { buffs.push_back(info); }

    // Summed over the recorder's whole life and not reset between shots, which is why later
    // expectations build on earlier sums.
    int Total() const { return std::accumulate(damages.begin(), damages.end(), 0); }
};

class Abilities : public CombatTest {
protected:
    // Outside a loaded master set there is no row to find, so a test calls Ready before this.
    std::shared_ptr<AbilityData> Data(int id, int level = 1) {
        return AbilityData::Create(MasterManager::Current().AbilityItem->Ability[id], level);
    }

    // Each call builds a new controller with a count of its own, so two calls with one id don't
    // share progress.
    std::shared_ptr<AbilityCtrl> Ctrl(int id, int slot = 0) {
        return AbilityCtrl::MakeAbilityCtrl(Data(id), std::make_shared<UnitParams>(Member(slot)));
    }

    /// The ability's targets are recorded from now on.
    void Record(const std::shared_ptr<AbilityCtrl>& ctrl) {
        // An ability without work rows has no Combats, and there is nothing to replace. The others
        // all write to the one recorder, so hits of several abilities land in a single list in
        // firing order.
        if (ctrl->Behavior && ctrl->Behavior->Combats) {
            ctrl->Behavior->Combats = recorder;
        }
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

// Conditions

TEST_F(Abilities, AnElementTotalCountsItsColourIntoLevelsAndKeepsTheRest) {
    Ready({{}}, std::string(EnemyRows) + Language + R"(
AbilityMaster:
  - {AbilityId: 1, Kind: ElementTotal, Element: Blue}
  - {AbilityId: 2, Kind: ElementTotal, Element: Green}
  - {AbilityId: 3, Kind: Passive}
  - {AbilityId: 4, Kind: ElementTotal, Element: Red}
AbilityCondTotalElmMaster:
  - {AbilityId: 1, Level: 1, Element: Blue, Need: 5}
  - {AbilityId: 2, Level: 1, Element: None, Need: 5}
)");
    // Works through a need of 5 blue panels: links add to a remainder, and each full 5 in it
    // becomes a level.
    const auto ctrl = Ctrl(1);
    const auto total = std::dynamic_pointer_cast<TotalBehaviour>(ctrl->Condition);
    ASSERT_NE(total, nullptr);
    struct Link {
        Element elm;
        int panels, level, remain;
    };
    // The remainder carries over: 3 gives level 0 with 3 left, 4 more makes 7, so level 1 with 2
    // left, and 3 more makes exactly 5, so level 2 with 0 left. Nine red panels change nothing.
    // Twelve blue then add two levels at once and leave 2.
    for (const Link link : {Link{Element::Blue, 3, 0, 3}, Link{Element::Blue, 4, 1, 2}, Link{Element::Blue, 3, 2, 0},
                            Link{Element::Red, 9, 2, 0}, Link{Element::Blue, 12, 4, 2}}) {
        ctrl->CountUpElement(link.elm, link.panels);
        EXPECT_EQ(total->Level(), link.level) << link.panels;
        EXPECT_EQ(total->Remain(), link.remain) << link.panels;
    }
    // The turn change drops level and remainder, so the 3 panels after it stand alone. The
    // forecast of 7 adds to them: 3 + 7 = 10, which is two levels.
    ctrl->CountUpTurn();
    ctrl->CountUpElement(Element::Blue, 3);
    EXPECT_EQ(ctrl->EmulateCountUpElement(Element::Blue, 7), 2);
    EXPECT_EQ(ctrl->EmulateCountUpElement(Element::Red, 7), 0);
    EXPECT_EQ(total->Remain(), 3) << "a forecast changes nothing";
    EXPECT_EQ(ctrl->CondCaption(), Format("{0} x5", EnumEx::GetImageFontFormat(Element::Blue)));

    // The condition row of ability 2 has Element None, so the green comes from the ability's own
    // row.
    const auto own = Ctrl(2);
    own->CountUpElement(Element::Green, 5);
    EXPECT_EQ(own->Condition->Level(), 1) << "a row without an element counts the ability's own";

    // A passive has no panels to count: its condition stands at level 1 from the start, and no
    // link, however long, forecasts more.
    const auto passive = Ctrl(3);
    EXPECT_EQ(passive->Condition->Level(), 1);
    EXPECT_EQ(passive->EmulateCountUpElement(Element::Red, 50), 0);
    EXPECT_EQ(passive->CondCaption(), "Always");

    // An element total without a condition row shows and counts a need of 0 rather than reading the missing row.
    const auto bare = Data(4);
    EXPECT_EQ(bare->CondCaption(), Format("{0} x0", EnumEx::GetImageFontFormat(Element::Red)));
}

TEST_F(Abilities, TheOwnersAbilityBuffLowersTheNeedButNeverBelowOne) {
    Ready({{}}, std::string(EnemyRows) + R"(
AbilityMaster: {AbilityId: 1, Kind: ElementTotal, Element: Blue}
AbilityCondTotalElmMaster: {AbilityId: 1, Level: 1, Element: Blue, Need: 5}
BuffMaster: {Kind: AbilityBooster, Category: Buff, Affect: 512, Timing: Always}
)");
    // The buff settings are made ready before the first AddBuff, with the Buff category as the one
    // defined set.
    const auto settings = std::make_shared<BuffSetting>(
        std::vector<BuffSetting::DefSets>{{BuffCategory::Buff, std::make_shared<SeveralBuffSetting>()}},
        std::vector<std::shared_ptr<SeveralBuffSetting>>());
    settings->Ready();
    const auto ctrl = Ctrl(1);
    // The condition is fetched before the buff exists. Needs still answers 5 - 2 = 3 afterwards,
    // so the reduction is looked up on the owner and not fixed when the controller is built. Six
    // panels then make two levels instead of one.
    const auto total = std::dynamic_pointer_cast<TotalBehaviour>(ctrl->Condition);
    BuffInfo boost;
    boost.Kind = BuffKind::AbilityBooster;
    boost.SetEfficacyInt(2);
    boost.SetTurn(3);
    manager->Score()->MembersScore().AddBuff(boost, Member(0));
    EXPECT_EQ(total->Needs(), 3);
    ctrl->CountUpElement(Element::Blue, 6);
    EXPECT_EQ(total->Level(), 2);

    // A reduction of 7 exceeds the need of 5, and the floor of 1 takes over. With a need of 0 or
    // less, counting levels by division would have no meaning.
    boost.SetEfficacyInt(7);
    manager->Score()->MembersScore().AddBuff(boost, Member(0));
    EXPECT_EQ(total->Needs(), 1) << "read anew at every use";
}

// Steps and firing

TEST_F(Abilities, TheStepIsHeldToTheLimitWhileTheForecastIsNot) {
    Ready({{}}, std::string(EnemyRows) + R"(
AbilityMaster:
  - {AbilityId: 1, Kind: ElementTotal, Element: Red, LimitActiveLevel: 3}
  - {AbilityId: 2, Kind: ElementTotal, Element: Red, LimitActiveLevel: 0}
AbilityCondTotalElmMaster:
  - {AbilityId: 1, Level: 1, Element: Red, Need: 1}
  - {AbilityId: 2, Level: 1, Element: Red, Need: 1}
)");
    // With a need of 1, five panels reach level 5, but the step stops at 3. CountUpElement answers
    // how far the held step moved, so the next panel gives 0, while the forecast of 4 comes back
    // uncut.
    const auto capped = Ctrl(1);
    EXPECT_EQ(capped->CountUpElement(Element::Red, 5), 3);
    EXPECT_EQ(capped->Step(), 3);
    EXPECT_EQ(capped->CountUpElement(Element::Red, 1), 0) << "the limit was already reached";
    EXPECT_EQ(capped->EmulateCountUpElement(Element::Red, 4), 4);

    const auto open = Ctrl(2);
    EXPECT_EQ(open->CountUpElement(Element::Red, 12), 12) << "0 sets no limit";
    // The answer is a change of step, so falling from 12 back to 0 at the turn's start shows as
    // -12.
    EXPECT_EQ(open->CountUpTurn(), -12);

    // Data without a master row still answers: a limit of 9999, an empty name and not passive, so
    // callers can ask without checking for the row first.
    const auto none = AbilityData::Create(nullptr, 1);
    EXPECT_EQ(none->LimitLevel(), 9999);
    EXPECT_EQ(none->Name(), "");
    EXPECT_FALSE(none->Passive());
    EXPECT_EQ(Data(1)->Index, 0) << "outside battle";
}

/// An attack of 120 % of the owner's attack at step 0, 30 points more a step.
constexpr const char* Strike = R"(
AbilityEfficacyMaster: {ActionId: 11, Id: 1, Kind: Attack, ValueID: 5}
AbilityLevelValueMaster: {ValueId: 5, Level: 1, IntegerFlag: 1, BaseParam: 120, EachLevel: 30}
)";

TEST_F(Abilities, AnAttackDealsItsRowsElementOrTheAbilitysAndGrowsWithTheStep) {
    Ready({{.Atk = 1000}}, std::string(EnemyRows) + R"(
AbilityLevelValueMaster: {ValueId: 5, Level: 1, IntegerFlag: 1, BaseParam: 120, EachLevel: 30}
AbilityMaster:
  - {AbilityId: 1, Kind: ElementTotal, Element: Blue}
  - {AbilityId: 2, Kind: ElementTotal, Element: Blue}
AbilityWorkMaster:
  - {AbilityId: 1, Level: 1, Target: SingleEnemy, TargetNum: 1, ActionId1: 11}
  - {AbilityId: 2, Level: 1, Target: SingleEnemy, TargetNum: 1, ActionId1: 12}
AbilityActMaster:
  - {ActionId: 11, Kind: Attack, Caption: "Hits with {0}"}
  - {ActionId: 12, Kind: Attack, Caption: "Burns with {0}"}
AbilityActAttackMaster: [{ActionId: 11, Element: None}, {ActionId: 12, Element: Red, TrueDamage: true}]
AbilityEfficacyMaster: [{ActionId: 11, Id: 1, Kind: Attack, ValueID: 5}, {ActionId: 12, Id: 1, Kind: Fixed, ValueID: 5}]
)");
    Wave({2});
    // Ability 1 scales with the owner's attack and has no element in its attack row; ability 2
    // uses the same value row as a fixed amount and names Red itself.
    const auto ctrl = Ctrl(1);
    const auto attack = std::dynamic_pointer_cast<AbilityActionAttackBehavior>(ctrl->Behavior->Units[0].Cell);
    ASSERT_NE(attack, nullptr);
    const auto module = std::dynamic_pointer_cast<AbilityEfficacyModule>(attack->Module);
    // The module keeps hold of the parameter object and reads its Step at each GetEfficacy.
    // Changing Step afterwards is therefore enough: 120 % of 1000 is 1200 at step 0, and 120 + 2 *
    // 30 = 180 % gives 1800 at step 2.
    module->SetInvokeParam(ctrl->Param);
    ctrl->Param->Step = 0;
    EXPECT_EQ(module->GetEfficacy(), 1200);
    ctrl->Param->Step = 2;
    EXPECT_EQ(module->GetEfficacy(), 1800);

    // The recorder goes in before the shot. ShotAction sets the step from its argument, so the 2
    // left in Param above doesn't count and step 0 deals 1200; the fixed term at step 1 is 120 +
    // 30 = 150.
    Record(ctrl);
    ctrl->ShotAction(0, nullptr);
    const auto burn = Ctrl(2);
    Record(burn);
    burn->ShotAction(1, nullptr);
    EXPECT_EQ(recorder->damages, (std::vector<int>{1200, 150})) << "a fixed term is the value itself";
    EXPECT_EQ(recorder->elements, (std::vector<Element>{Element::Blue, Element::Red})) << "the row's element wins";
    EXPECT_EQ(recorder->trueDamage, (std::vector<bool>{false, true}));
    EXPECT_EQ(ctrl->ActCaption(), Format("Hits with {0}", EnumEx::GetRichText(Element::Blue)));
    EXPECT_EQ(Data(2)->ActCaption(), Format("Burns with {0}", EnumEx::GetRichText(Element::Red)));
}

TEST_F(Abilities, EveryTermOfTheChainReadsTheTargetAndATermWithoutValueCountsNothing) {
    Ready({{}}, std::string(EnemyRows) + R"(
AbilityEfficacyMaster:
  - {ActionId: 11, Id: 1, Kind: Fixed, ValueID: 1}
  - {ActionId: 11, Id: 2, Kind: TargetMaxHP, ValueID: 2}
  - {ActionId: 11, Id: 3, Kind: Attack, ValueID: 99}
AbilityLevelValueMaster:
  - {ValueId: 1, Level: 1, IntegerFlag: 1, BaseParam: 500}
  - {ValueId: 2, Level: 1, IntegerFlag: 0, BaseParam: 1000}
)");
    Wave({2});
    // Terms of one action id add up. The fixed 500 comes first, then 10 % of the target's 1500 max
    // HP, as a base of 1000 with IntegerFlag 0 is divided by 10000, which adds 150. The third term
    // names value 99, which has no row, and adds 0: 650 in all.
    const auto core = AbilityEfficacyCalcCore::MakeCore(11, 1);
    ASSERT_NE(core, nullptr);
    auto param = std::make_shared<AbilityParam>();
    param->Unit = std::make_shared<UnitParams>(Member(0));
    // Owner, invoke parameter and target are all set before GetEfficacy, since the second term
    // needs the target's HP to be worked out.
    const auto module = std::dynamic_pointer_cast<AbilityEfficacyModule>(core->GetCalculator(param));
    module->SetInvokeParam(std::make_shared<InvokeAbilityParam>());
    module->SetTarget(std::make_shared<UnitParams>(Enemy(0)));
    EXPECT_EQ(module->GetEfficacy(), 500 + 1000 * 1500 / 10000);

    // An action id without efficacy rows gives no core at all, unlike a term that merely lacks its
    // value row.
    EXPECT_EQ(AbilityEfficacyCalcCore::MakeCore(12, 1), nullptr);
}

TEST_F(Abilities, BuffUnitsTakeTheirSustainTheirStepsValueAndTheRoundInTheirActionId) {
    Ready({{}}, std::string(EnemyRows) + Language + R"(
AbilityMaster: {AbilityId: 1, Kind: Passive}
AbilityWorkMaster: {AbilityId: 1, Level: 1, Target: Self, ActionId1: 11, ActionId2: 0, ActionId3: 12, Sustains: 0x030000}
AbilityActMaster:
  - {ActionId: 11, Kind: Buff, Caption: Stronger}
  - {ActionId: 12, Kind: Buff, Caption: Sturdier}
AbilityActBuffMaster:
  - {ActionId: 11, Kind: AtkUp, Element: None, ValueID: 1}
  - {ActionId: 12, Kind: DefUp, Element: None, ValueID: 2}
AbilityLevelValueMaster:
  - {ValueId: 1, Level: 1, IntegerFlag: 1, BaseParam: 15, EachLevel: 5}
  - {ValueId: 2, Level: 1, IntegerFlag: 0, BaseParam: 1550}
)");
    // Sustains holds one byte for each action place, the lowest for the first. In 0x030000 the
    // third byte is 3, so place 2 lasts 3 turns and place 0 has 0. Place 1 has action id 0 and
    // makes no unit, so Units[1] belongs to place 2.
    const auto data = Data(1);
    ASSERT_EQ(data->Action->Units.size(), 2u) << "places 0 and 2";
    EXPECT_EQ(data->Action->Units[0].Turn, 0);
    EXPECT_EQ(data->Action->Units[1].Turn, 3);
    EXPECT_EQ(data->ActCaption(), "Stronger / Sturdier for 3 turns");
    EXPECT_EQ(data->Tag().size(), 2u);

    const auto ctrl = AbilityCtrl::MakeAbilityCtrl(data, std::make_shared<UnitParams>(Member(0)));
    const auto atk = std::dynamic_pointer_cast<Ability::AbilityActionBuffBehavior>(ctrl->Behavior->Units[0].Cell);
    const auto def = std::dynamic_pointer_cast<Ability::AbilityActionBuffBehavior>(ctrl->Behavior->Units[1].Cell);
    // Buff efficacy is in tenths of a percent: 15 with IntegerFlag 1 becomes 150, and one step
    // adds 5 for 200. With IntegerFlag 0 the base is in hundredths, so 1550 becomes 155.
    EXPECT_EQ(atk->Efficacy(0), 150);
    EXPECT_EQ(atk->Efficacy(1), 200);
    EXPECT_EQ(def->Efficacy(0), 155);

    Record(ctrl);
    // The round is past 127 on purpose. The id carries it from bit 24 upwards, where 130 arrives
    // as 130 - 128 = 2, as the expected 2 << 24 shows.
    manager->Score()->TotalRound.set(130);
    ctrl->ShotAction(1, nullptr);
    ASSERT_EQ(recorder->buffs.size(), 2u);
    // A Turn of 0 in the unit is turned into -1 in the buff it gives; a real sustain such as 3
    // passes unchanged.
    EXPECT_EQ(recorder->buffs[0].Turn(), -1) << "no sustain lasts until removed";
    EXPECT_EQ(recorder->buffs[1].Turn(), 3);
    EXPECT_EQ(recorder->buffs[0].Efficacy(), 200);
    EXPECT_EQ(recorder->buffs[0].UniqueActionID(), atk->UniqueActionID | (2 << 24));
    EXPECT_EQ(recorder->buffs[0].OwnerUnitID(), UnitParams(Member(0)).UnitID());
}

TEST_F(Abilities, AnAbilityWithoutWorkRowsOrAnAttackWithoutEfficacyRowsFiresNothing) {
    Ready({{}}, std::string(EnemyRows) + R"(
AbilityMaster:
  - {AbilityId: 1, Kind: ElementTotal, Element: Red}
  - {AbilityId: 2, Kind: ElementTotal, Element: Red}
AbilityWorkMaster: {AbilityId: 2, Level: 1, Target: SingleEnemy, TargetNum: 1, ActionId1: 11}
AbilityActMaster: {ActionId: 11, Kind: Attack, Caption: Hits}
AbilityActAttackMaster: {ActionId: 11, Element: None}
)");
    Wave({1});
    // No work rows means an empty unit list and null Combats, and the shot has to pass over both
    // without touching a target.
    const auto idle = Ctrl(1);
    EXPECT_TRUE(idle->Behavior->Units.empty());
    EXPECT_EQ(idle->Behavior->Combats, nullptr);
    idle->ShotAction(0, nullptr);

    // This one does have a target and an attack unit. With no efficacy rows there is no core to
    // compute an amount, so not even a hit of 0 is recorded.
    const auto blunt = Ctrl(2);
    Record(blunt);
    blunt->ShotAction(0, nullptr);
    EXPECT_TRUE(recorder->damages.empty());
}

TEST_F(Abilities, AnUnknownActionKindIsRefusedWithItsName) {
    Ready({{}});
    // Max marks no kind of action. It is refused with an exception, where missing rows elsewhere
    // give a null core or an empty list, so a wrong kind can't pass as an ability that does
    // nothing.
    EXPECT_THROW(AbilityActionCellCoreFactory::MakeCore(AbilityBehavior::Max, 1, 1), std::invalid_argument);
}

// The board-action effect

TEST_F(Abilities, TheBoardActionEffectsLockTimeNeedsALockEffectAndSpansStayInsideTheBoard) {
    Ready({{}});
    const auto empty = SkillPanelActionEffect::MakeEmpty();
    EXPECT_TRUE(empty->Empty());
    EXPECT_EQ(empty->LockTime(), 0);
    EXPECT_EQ(empty->Span(0), 0);
    int finished = 0;
    // The handler is added before the shot, because an empty effect reports its end inside
    // ShotMainEffect and a later handler would miss it.
    const Subscription finish = empty->FinishFunction.Add([&] { ++finished; });
    empty->ShotMainEffect();
    EXPECT_EQ(finished, 1) << "an empty effect finishes at once";
    EXPECT_FALSE(empty->Playing());

    auto definition = std::make_shared<SkillPanelActionEffect>();
    definition->LockTimeSec = 0.5F;
    definition->Changes = {0.1F, 0.2F};
    // MakePanelEffCtrl builds a controller from the definition as it is now. The lock time of 0.5
    // is set, yet LockTime answers 0 as long as the definition has no lock effect.
    const auto noLock = definition->MakePanelEffCtrl();
    EXPECT_EQ(noLock->LockTime(), 0) << "no lock effect, no lock time";
    EXPECT_FLOAT_EQ(noLock->Span(1), 0.2F);
    // Two changes give spans at 0 and 1; an index on either side of them answers 0 and reads
    // nothing.
    EXPECT_EQ(noLock->Span(2), 0);
    EXPECT_EQ(noLock->Span(-1), 0);

    definition->PanelLockEffect = Engine::Node::Create("Lock");
    const auto locking = definition->MakePanelEffCtrl();
    EXPECT_FLOAT_EQ(locking->LockTime(), 0.5F);
    // An override of 0 counts as a value and beats the 0.5 of the definition.
    locking->OverrideLockTime = 0.0F;
    EXPECT_EQ(locking->LockTime(), 0);
}

// A member's abilities

constexpr const char* MemberRows = R"(
AbilityMaster:
  - {AbilityId: 1, Kind: ElementTotal, Element: Blue}
  - {AbilityId: 2, Kind: ElementTotal, Element: Blue}
  - {AbilityId: 3, Kind: Passive}
AbilityCondTotalElmMaster:
  - {AbilityId: 1, Level: 1, Element: Blue, Need: 2}
  - {AbilityId: 2, Level: 1, Element: Blue, Need: 4}
AbilityWorkMaster:
  - {AbilityId: 1, Level: 1, Target: SingleEnemy, TargetNum: 1, ActionId1: 11}
  - {AbilityId: 2, Level: 1, Target: Self, ActionId1: 13}
  - {AbilityId: 3, Level: 1, Target: SingleEnemy, TargetNum: 1, ActionId1: 11}
AbilityActMaster:
  - {ActionId: 11, Kind: Attack, Caption: "Hits with {0}"}
  - {ActionId: 13, Kind: Panel, Caption: Clears}
AbilityActAttackMaster: {ActionId: 11, Element: None}
AbilityPanelMaster: {SkillId: 13, ActionKind: Delete, PickUpLimit: 3}
AbilityEffectMaster: {EffectId: 4, EffectPath: Glow}
)";

// Puts abilities on member 0 through the controller a battle uses. The owner's attack is 100, so
// the percentages of Strike read directly as damage: 120, 150, 180 and 210 for steps 0 to 3.
class MemberAbilities : public Abilities {
protected:
    void Build(std::vector<int> ids) {
        Ready({{.Atk = 100}}, std::string(EnemyRows) + Strike + MemberRows);
        Wave({3});
        ctrl = std::make_shared<PartyMemberAbilityCtrl>();
        // Ready comes before the first AddAbility. Recording comes last, since it needs the
        // behaviours that adding creates, and Abilitys(false) includes the passive, so its hits
        // are recorded too.
        ctrl->Ready();
        for (const int id : ids) {
            ctrl->AddAbility(Data(id), Member(0));
        }
        for (const auto& ability : ctrl->Abilitys(false)) {
            Record(ability);
        }
    }

    int Damage() const { return recorder->Total(); }

    std::shared_ptr<PartyMemberAbilityCtrl> ctrl;
};

TEST_F(MemberAbilities, ALinkFiresEveryNewStepOnceAndTheTurnStartsFromNothing) {
    Build({1, 3});
    EXPECT_TRUE(ctrl->HasAbilitys());
    EXPECT_TRUE(ctrl->HasPassive());
    EXPECT_EQ(ctrl->Abilitys(true).size(), 1u);
    EXPECT_EQ(ctrl->Abilitys(false).size(), 2u);
    EXPECT_EQ(ctrl->CountUpElement(Element::Red, 6), 0);
    EXPECT_TRUE(ctrl->GetEmpty(false));

    // Six panels at a need of 2 reach three steps, which wait until ShotAction fires them one by
    // one at 120, 150 and 180.
    EXPECT_EQ(ctrl->CountUpElement(Element::Blue, 6), 3);
    EXPECT_FALSE(ctrl->GetEmpty(false));
    ctrl->ShotAction(nullptr);
    EXPECT_EQ(Damage(), 120 + 150 + 180) << "steps 0, 1 and 2";
    EXPECT_EQ(manager->Score()->Records.AbilityCount.Value(), 3);
    EXPECT_TRUE(ctrl->GetEmpty(false));

    // Level 4 is reached, but steps 0 to 2 are already spent, so one shot of 210 brings the sum
    // from 450 to 660.
    ctrl->CountUpElement(Element::Blue, 2);
    ctrl->ShotAction(nullptr);
    EXPECT_EQ(Damage(), 120 + 150 + 180 + 210) << "only step 3";
    // SkillStacked stays true after everything has fired: it tells that steps were reached this
    // turn, where GetEmpty tells whether any still wait.
    EXPECT_TRUE(ctrl->SkillStacked());

    // Starting the turn clears both the count and the memory of fired steps, so two panels fire
    // step 0 once more: 660 + 120 = 780.
    ctrl->ReadyTurnMemver();
    EXPECT_FALSE(ctrl->SkillStacked());
    ctrl->CountUpElement(Element::Blue, 2);
    ctrl->ShotAction(nullptr);
    EXPECT_EQ(Damage(), 660 + 120) << "a new turn fires from step 0 again";

    // The own count stands at 2 + 8 = 10 panels, level 5, with step 0 fired. The sent level of 2
    // replaces it, leaving step 1 alone: 150 more.
    std::deque<int> sync{2};
    ctrl->CountUpElement(Element::Blue, 8);
    ctrl->SyncData(sync);
    ctrl->ShotAction(nullptr);
    EXPECT_EQ(Damage(), 780 + 150) << "a sent level of 2 leaves one step to fire, whatever the own count";
}

TEST_F(MemberAbilities, ABoardAbilityWaitsForItsActionAndAPassiveFiresItsFirstStepOnce) {
    Build({2, 3});
    // Eight panels at a need of 4 give two steps; the passive, though at level 1, adds nothing to
    // the answer.
    EXPECT_EQ(ctrl->CountUpElement(Element::Blue, 8), 2);
    ctrl->ShotAction(nullptr);
    EXPECT_FALSE(ctrl->GetEmpty(true)) << "not fired at once";
    // ShotAction leaves steps of a board ability in the queue, because they change the board and
    // run as a routine. Action works through both, and both are counted in AbilityCount.
    RunToEnd(ctrl->Action(nullptr, true));
    EXPECT_TRUE(ctrl->GetEmpty(true));
    EXPECT_EQ(manager->Score()->Records.AbilityCount.Value(), 2);

    // The passive has its first step waiting without any link, and step 0 at 100 attack deals 120.
    RunToEnd(ctrl->PassiveAction(nullptr));
    EXPECT_EQ(Damage(), 120);
}

TEST_F(MemberAbilities, AnEffectWithoutItsRowAnswersAtOnceAndLoadsNothing) {
    Build({1, 3});
    ctrl->ReadyTurnMemver();
    for (const auto& ability : ctrl->Abilitys(false)) {
        // None of these abilities names an effect. LoadEffect must still leave each one ready, or
        // a caller waiting for its load would wait without end.
        ability->LoadEffect(*ctrl->EffMgr());
        EXPECT_TRUE(ability->Ready());
        EXPECT_EQ(ability->Param->EffectCtrl, nullptr);
    }
    EXPECT_TRUE(ctrl->EffMgr()->LoadedBundles().empty());
    EXPECT_TRUE(ctrl->EffMgr()->TmpLoadedBundles().empty());
}

// The rotation member

class TurnAbilities : public MemberAbilities {
protected:
    void Rotation(std::vector<int> ids) {
        Build(ids);
        // The member needs its controller before NextRotation, which takes over the controller of
        // the member whose turn it is.
        Member(0)->AbilityCtrl = ctrl;
        turns = battle->AddComponent<PlayerExSkillManager>();
        turns->NextRotation();
    }

    Ref<PlayerExSkillManager> turns;
};

TEST_F(TurnAbilities, LinksFireAtOnceOrQueueABoardAbilityForTheSettledBoard) {
    Rotation({1, 2});
    EXPECT_EQ(turns->AbilityCtrl, ctrl);
    EXPECT_EQ(turns->GetAbilitys().size(), 2u);
    EXPECT_EQ(turns->CountUpElement(Element::Red, 9), 0);
    EXPECT_FALSE(turns->Request);

    // One link counts for both abilities: four panels make two steps at a need of 2 and one at a
    // need of 4. The attacks fire inside this call, 120 + 150, while the board step sets Request
    // and waits for ActionPuzzleAbility.
    EXPECT_EQ(turns->CountUpElement(Element::Blue, 4), 3) << "two of the attack, one of the board ability";
    EXPECT_EQ(Damage(), 120 + 150) << "the attack fired twice at once";
    EXPECT_TRUE(turns->Request);
    EXPECT_TRUE(turns->StanbyPuzzleAbility());
    RunToEnd(turns->ActionPuzzleAbility());
    EXPECT_FALSE(turns->StanbyPuzzleAbility());
    EXPECT_FALSE(turns->Request);

    turns->CountUpElement(Element::Blue, 4);
    // The step is queued while the member lives and HP is taken away afterwards. The routine then
    // ends without running it, and the step stays in the queue.
    ScoreOf(0)->HP->set(0);
    EXPECT_FALSE(turns->StanbyPuzzleAbility()) << "a fallen member's board ability does not run";
    RunToEnd(turns->ActionPuzzleAbility());
    EXPECT_FALSE(ctrl->GetEmpty(true));
}

TEST_F(TurnAbilities, AStepReachedWhileTheBoardAbilityRunsIsRunInTheSameSubStep) {
    Rotation({1, 2});
    turns->CountUpElement(Element::Blue, 4);
    const RoutineHandle run = turns->StartRoutine(turns->ActionPuzzleAbility());
    // One frame brings the routine into the middle of its first board step. Panels counted now
    // queue a second step, and the routine has to look at the queue again before it ends and
    // clears Request.
    Step();
    ASSERT_TRUE(run.IsRunning());
    turns->CountUpElement(Element::Blue, 4);
    StepUntil([&] { return !run.IsRunning(); });
    EXPECT_TRUE(ctrl->GetEmpty(true)) << "the step that the board's falls reached ran too";
    EXPECT_FALSE(turns->Request);
}

TEST_F(TurnAbilities, APartyWithoutPassivesRunsThroughThePassivePhase) {
    Rotation({1});
    // Ability 1 is no passive, so the phase finds nothing to fire and simply has to come to its
    // end.
    RunToEnd(turns->ProcessPassiveAbility());
    EXPECT_EQ(Damage(), 0);
}

// Loads need the main scene's bundle manager.
using AbilityEffectLoads = ::Testing::MainSceneTest;

TEST_F(AbilityEffectLoads, TheSameMemberActingAgainKeepsTheEffectsItHasJustLoaded) {
    ::Testing::UseMasters(R"(
AbilityMaster:
  - {AbilityId: 1, Kind: ElementTotal, Element: Blue, EffectId: 4}
  - {AbilityId: 2, Kind: ElementTotal, Element: Red, EffectId: 4}
  - {AbilityId: 3, Kind: Passive, EffectId: 4}
AbilityEffectMaster: {EffectId: 4, EffectPath: Glow}
)");
    // The battle is put together by hand because this test rests on the main scene and not on
    // CombatTest, so Ready isn't available. The order is the same: masters, manager, party, score,
    // then abilities.
    const Ref<Node> battle = Node::Create("Battle");
    const Ref<BattleManager> manager = battle->AddComponent<BattleManager>();
    ASSERT_TRUE(manager->Party()->ApplyParty({std::make_shared<Testing::StatsInfo>(Testing::MemberStats{}, 0)}));
    manager->Score()->Init(*manager->Party());
    const auto member = (*manager->Party())[0];
    member->AbilityCtrl = std::make_shared<PartyMemberAbilityCtrl>();
    for (const int id : {1, 2, 3}) {
        member->AbilityCtrl->AddAbility(AbilityData::Create(MasterManager::Current().AbilityItem->Ability[id], 1),
                                        member);
    }
    // Two copies of one path: abilities 1 and 2 share effect 4, and each keeps a load of its own.
    // The passive's load isn't held here, as it is made and returned within the passive phase.
    const std::vector<std::string> glow(2, "Assets/AssetBundles/Effects/Glow.asset");
    const auto turns = battle->AddComponent<PlayerExSkillManager>();
    turns->NextRotation();
    EXPECT_EQ(member->AbilityCtrl->EffMgr()->LoadedBundles(), glow) << "one load for each action ability";
    // With one member the rotation comes back to the same controller. Its old loads must go before
    // the new ones are made: the other order would release what was just loaded, and no release at
    // all would leave four entries.
    turns->NextRotation();
    EXPECT_EQ(member->AbilityCtrl->EffMgr()->LoadedBundles(), glow) << "given back first, then loaded again";
    EXPECT_TRUE(member->AbilityCtrl->EffMgr()->TmpLoadedBundles().empty());

    RunToEnd(turns->ProcessPassiveAbility());
    EXPECT_TRUE(member->AbilityCtrl->EffMgr()->TmpLoadedBundles().empty()) << "the passive phase gives its loads back";
    EXPECT_EQ(member->AbilityCtrl->EffMgr()->LoadedBundles(), glow) << "the passive's load was a temporary one";
    // The end of the turn returns the loads that the rotation made, so nothing stays held for a
    // member who isn't acting.
    member->AbilityCtrl->EndTurn();
    EXPECT_TRUE(member->AbilityCtrl->EffMgr()->LoadedBundles().empty());
}

TEST_F(AbilityEffectLoads, TheSamplesAbilitiesBuildAndPlayDifferently) {
    ::Testing::UsePackedMasters();
    std::map<AbilityBehavior, int> kinds;
    int boardAbilities = 0;
    // Walks the sample abilities at level 1. Each must have at least one action unit and both
    // captions; an ability with an empty unit list ends the test there, as the checks after it
    // depend on units.
    for (int id = 10001; id <= 10008; ++id) {
        const auto data = AbilityData::Create(AbilityMasterDataMaster::GetMaster(id), 1);
        ASSERT_FALSE(data->Action->Units.empty()) << id;
        EXPECT_FALSE(data->ActCaption().empty()) << id;
        EXPECT_NE(data->CondCaption().find("panels of its colour linked"), std::string::npos) << id;
        bool board = false;
        for (const AbilityActionUnit& unit : data->Action->Units) {
            ++kinds[unit.Master->Kind];
            // Kinds are counted for each unit, but an ability with several board units adds just
            // one to boardAbilities.
            board = board || unit.Master->Kind == AbilityBehavior::Panel;
        }
        boardAbilities += board ? 1 : 0;
    }
    EXPECT_EQ(kinds.size(), 4u) << "attacks, heals, buffs and board actions";
    EXPECT_EQ(boardAbilities, 2);
    const auto hotIron = AbilityData::Create(AbilityMasterDataMaster::GetMaster(10006), 1);
    EXPECT_NE(hotIron->ActCaption().find("for 2 turns."), std::string::npos) << hotIron->ActCaption();
}

} // namespace
} // namespace Tamsel::Battle::Combat
