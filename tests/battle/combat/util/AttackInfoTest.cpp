/*
 * Checks how attack records are filled: by copying, through single flag setters, and by
 * MakeAtkInfo from an ability row or a skill shot row. The rows are structs filled by hand, so no
 * master tables are loaded.
 */
#include "battle/combat/util/BattleAttackInfo.h"
#include "battle/combat/util/BattleAttackInfoEx.h"
#include "battle/combat/util/UnitParams.h"
#include "masterdata/ability/AbilityRows.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/skill/SkillRows.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Combat {
namespace {

TEST(BattleAttackInfo, CopiesTakeEveryFieldAndFlagSettersLeaveTheOthers) {
    BattleAttackInfo record;
    record.CREnable = false;
    record.Addition = AttackAddition::Penetrate | AttackAddition::Critical | AttackAddition::BrakeGain;
    const BattleAttackInfo copy(record);
    EXPECT_FALSE(copy.CREnable);

    // Between them the two setters clear Penetrate and BrakeGain; Critical shares the same bit
    // field and has to survive both.
    record.SetTrueDamage(false);
    record.SetBlakeGain(false);
    EXPECT_EQ(record.Addition, AttackAddition::Critical);
    EXPECT_TRUE(copy.TrueDamage()) << "the copy is its own record";

    // HPRatio must be 0 although MHP is 0 as well: a plain 0 / 0 in floats would give NaN and fail
    // the check.
    const UnitParams none;
    EXPECT_EQ(none.ATK(), 0);
    EXPECT_EQ(none.MHP(), 0);
    EXPECT_EQ(none.UnitID(), 0);
    EXPECT_FLOAT_EQ(none.HPRatio(), 0);
    EXPECT_EQ(none.RefBuffCtrl(), nullptr);
    EXPECT_FALSE(none.IsPlayerSide());
}

TEST(BattleAttackInfoEx, RowsGiveElementCriticalAndTrueDamage) {
    RefAbilityActAttackMaster ability;
    ability.Element = Element::None;
    ability.TrueDamage = true;
    // The second argument is a fallback: it counts only while the row's own element is None, so
    // Green is taken here and the row's Blue wins below.
    const auto taken = BattleAttackInfoEx::MakeAtkInfo(ability, Element::Green);
    EXPECT_EQ(taken->Element, Element::Green);
    EXPECT_FALSE(taken->CREnable);
    EXPECT_TRUE(taken->TrueDamage());
    ability.Element = Element::Blue;
    EXPECT_EQ(BattleAttackInfoEx::MakeAtkInfo(ability, Element::Green)->Element, Element::Blue);

    RefSkillShotAttackMaster shot;
    shot.Element = Element::Red;
    shot.Critical = 0;
    shot.CriticalRatio = 20;
    shot.CriticalScale = 150;
    EXPECT_FALSE(BattleAttackInfoEx::MakeAtkInfo(shot)->CREnable);
    shot.Critical = 1;
    const auto critical = BattleAttackInfoEx::MakeAtkInfo(shot);
    EXPECT_TRUE(critical->CREnable);
    EXPECT_EQ(critical->CRRatio, 20);
    EXPECT_EQ(critical->CRScale, 150);
    EXPECT_EQ(critical->Damage, 0);
}

} // namespace
} // namespace Tamsel::Battle::Combat
