/*
 * Plays multiplayer affects, which are looked up by id in the master tables, on a small party and
 * checks what they do. The controller turns each row into a buff, a heal or a panel action and
 * picks a target selector for it, while MultiAffectUtil describes the same rows as tags. The tests
 * look at the attack buffs on the members, at the selectors and heal calculators that are reused
 * between affects, and at the tags. Selectors and calculators are refreshed in place, so a pointer
 * kept from an earlier affect shows the values of the latest one.
 */
#include "multiplayer/battle/MultiAffect.h"
#include "battle/combat/CombatFixture.h"
#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "battle/combat/util/UnitParams.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"
#include "masterdata/enums/CharacterTraits.h"

#include <gtest/gtest.h>

namespace Tamsel::Multi {
namespace {

using namespace Battle;
using namespace Battle::Combat;

/// Affect 12 raises the whole party's attack; 13 heals by a fifth of the maximum HP of everyone; 14 heals "Self",
/// which names nobody; 15 changes panels but has no board action; 20 and 21 heal in several terms, the first of 20
/// far down its table.
constexpr const char* AffectRows = R"(
BuffMaster: {Kind: AtkUp, Category: Buff, Affect: 1, Timing: Always}
MultiAffectMaster:
  columns: [AffectId, Kind, Target, TargetParam, TargetNum]
  rows:
    - [12, 2, AllMember, 0, 0]
    - [13, 1, AllMember, 0, 0]
    - [14, 1, Self, 0, 0]
    - [15, 3, Self, 0, 0]
    - [16, 2, RandomEnemy, 0, 1]
    - [17, 1, RandomMember, 3, 1]
    - [18, 2, RandomMember, 4, 2]
    - [20, 1, AllMember, 0, 0]
    - [21, 1, AllMember, 0, 0]
MultiAffectBuffMaster:
  columns: [AffectId, BuffId, Kind, Turn, Element, BaseParam]
  rows:
    - [12, 1, AtkUp, 3, None, 300]
    - [16, 1, AtkDown, 3, Red, 100]
    - [16, 2, DefDown, 3, None, 100]
MultiAffectHealMaster:
  columns: [AffectId, EfficacyId, Base, Param]
  rows:
    - [13, 1, TargetMaxHP, 20]
    - [21, 1, TargetMaxHP, 5]
    - [13, 2, TargetMaxHP, 1]
    - [20, 1, TargetMaxHP, 10]
    - [20, 2, TargetMaxHP, 20]
    - [20, 3, TargetHP, 30]
)";

class MultiAffects : public Testing::CombatTest {
protected:
    // The tables and the two party members come first, then the buff settings, and the controller
    // last. The fixture holds the settings, so they stay alive through every Play.
    void SetUp() override {
        CombatTest::SetUp();
        Ready({{}, {}}, std::string(EnemyRows) + AffectRows);
        buffSettings = std::make_shared<BuffSetting>(
            std::vector<BuffSetting::DefSets>{{BuffCategory::Buff, std::make_shared<SeveralBuffSetting>()}},
            std::vector<std::shared_ptr<SeveralBuffSetting>>());
        buffSettings->Ready();
        ctrl.Ready();
    }

    // Runs the whole affect to its end before returning, so a test can check the members straight
    // away. The ids are passed apart from the response, in the order in which they are to run.
    void Play(std::vector<int16_t> ids, int uniqueActionId = 7) {
        Message::AffectResponse response;
        response.OwnerId = 4321;
        response.SkillId = 10003;
        response.UniqueActionId = uniqueActionId;
        RunToEnd(ctrl.Affect(std::make_shared<AffectDto>(MultiNotice::Skill, response, std::move(ids))));
    }

    int AttackUp(int slot) const { return Member(slot)->RefBuffCtrl()->GetEfficacy(BuffKind::AtkUp); }

    std::shared_ptr<BuffSetting> buffSettings;
    MultiAffectBehaviorCtrl ctrl;
};

TEST_F(MultiAffects, EveryAffectIdRunsInTurnWhileZeroesAndIdsWithoutARowOrATargetAreSkipped) {
    Play({12, 0, 0});
    const int once = AttackUp(0);
    EXPECT_GT(once, 0);
    EXPECT_EQ(AttackUp(1), once) << "the whole party";

    // Buffs of the same affect add up instead of replacing each other: one from the first Play and
    // two from this one make three times the value.
    Play({12, 12});
    EXPECT_EQ(AttackUp(0), 3 * once) << "the same affect twice";

    // A heal of Self, a board affect without a board action and an id without a row do nothing and end.
    Play({14, 15, 99, 0});
    EXPECT_EQ(AttackUp(0), 3 * once);
    // The panel behavior exists after affect 15 was played, but it holds no action, since that row
    // has none.
    const auto panel = std::dynamic_pointer_cast<MultiAffectPanel>(ctrl.BehaviorOf(MultiAffectBehaviorCtrl::Panel));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->Behavior());
}

TEST_F(MultiAffects, OneSelectorServesEachKindOfTargetAndFollowsTheRowBeingPlayed) {
    // Copies the row. The id must have one, because the result of the lookup is dereferenced
    // unchecked.
    const auto row = [](int id) { return *MultiAffectUtil::FindAffect(id); };
    const std::shared_ptr<ICombatBehavior> first = ctrl.MakeCombat(row(17));
    const std::shared_ptr<ICombatBehavior> second = ctrl.MakeCombat(row(18));
    // Rows 17 and 18 both aim at RandomMember, so they share one selector, which now carries the
    // values of row 18.
    EXPECT_EQ(first, second);
    const auto random = std::dynamic_pointer_cast<RandomMemberTarget>(second);
    ASSERT_TRUE(random);
    EXPECT_EQ(random->TargetCalc.Status.TargetParam, 4);
    EXPECT_EQ(random->TargetCalc.Status.TargetNum, 2);
    // The returned pointer is not needed, because the change shows through the one already held. A
    // selector is therefore good only until the next row with the same kind of target.
    ctrl.MakeCombat(row(17));
    EXPECT_EQ(random->TargetCalc.Status.TargetParam, 3) << "refreshed again by the earlier row";

    EXPECT_NE(ctrl.MakeCombat(row(16)), first);
    EXPECT_EQ(ctrl.MakeCombat(row(14)), nullptr) << "Self has no selector";
    // One selector for RandomMember and one for RandomEnemy. The row for Self added nothing.
    EXPECT_EQ(ctrl.CombatCount(), 2u);
    ctrl.Ready();
    EXPECT_EQ(ctrl.CombatCount(), 0u);
}

TEST_F(MultiAffects, HealTermsChainPooledCalculatorsInTableOrder) {
    MultiAffectHeal heal;
    heal.Ready(20);
    // Only the three rows of affect 20 count, although rows of other affects come before them in
    // the table.
    ASSERT_EQ(heal.Module()->Calcs.size(), 3u);
    ASSERT_EQ(heal.Pool().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The module refers to the pooled calculators themselves, not to copies.
        EXPECT_EQ(heal.Module()->Calcs[i], heal.Pool()[i]);
        EXPECT_EQ(heal.Pool()[i]->Master()->EfficacyId, static_cast<int>(i) + 1);
        EXPECT_EQ(heal.Pool()[i]->Owner(), nullptr);
    }
    heal.Module()->SetTarget(std::make_shared<UnitParams>(Member(0)));
    // 10% and 20% of the maximum HP and 30% of the current HP, which is also 1000 as the member is
    // unhurt. The target has to be set first, since each term is a share of its HP.
    EXPECT_EQ(heal.Module()->GetEfficacy(), 100 + 200 + 300) << "shares of the healed member's 1000 HP";

    heal.Ready(21);
    // Affect 21 has a single term. The module drops the other two calculators while the pool keeps
    // all three for later use.
    ASSERT_EQ(heal.Module()->Calcs.size(), 1u);
    EXPECT_EQ(heal.Module()->Calcs[0], heal.Pool()[0]) << "the first calculator again";
    EXPECT_EQ(heal.Pool().size(), 3u);
    // The reused calculator must carry the new row's 5, not the 10 left from affect 20.
    EXPECT_EQ(heal.Pool()[0]->Ratio(), 5);
    EXPECT_EQ(heal.Pool()[0]->Kind(), EfficacyBase::TargetMaxHP);
}

TEST_F(MultiAffects, TagsTellTheSideAndTheKindOfEachAffect) {
    // The cast gives null both for a missing tag and for one of another type, so the checks for no
    // tag at all call MakeTag directly.
    const auto shot = [](int id) { return std::dynamic_pointer_cast<EfficacyShotTag>(MultiAffectUtil::MakeTag(id)); };
    const auto enemyBuff = shot(16);
    ASSERT_TRUE(enemyBuff);
    EXPECT_EQ(enemyBuff->Target(), BattleTargetTag::Puzzle);
    EXPECT_EQ(enemyBuff->Shot, BattleShotTag::Buff);
    // Both buff rows of affect 16 end up in one tag, in table order, each with its own kind and
    // element.
    ASSERT_EQ(enemyBuff->Buffs.size(), 2u);
    EXPECT_EQ(enemyBuff->Buffs[0].Kind, BuffKind::AtkDown);
    EXPECT_EQ(enemyBuff->Buffs[0].elem, Element::Red);
    EXPECT_EQ(enemyBuff->Buffs[1].Kind, BuffKind::DefDown);

    const auto partyHeal = shot(13);
    ASSERT_TRUE(partyHeal);
    EXPECT_EQ(partyHeal->Target(), BattleTargetTag::Party);
    EXPECT_EQ(partyHeal->Shot, BattleShotTag::Heal);
    EXPECT_TRUE(partyHeal->Buffs.empty());

    EXPECT_EQ(MultiAffectUtil::MakeTag(99), nullptr) << "no row";
    EXPECT_EQ(MultiAffectUtil::MakeTag(15), nullptr) << "a board affect without a board action";
}

} // namespace
} // namespace Tamsel::Multi
