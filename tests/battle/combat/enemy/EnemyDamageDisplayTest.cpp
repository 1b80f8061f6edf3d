/*
 * Compares two ways of applying damage to enemies: at once, or drained in portions over time. The
 * draining controller runs on the manager component, so the tests step the clock to move it on,
 * and Dispose ends it early by applying the rest.
 */
#include "battle/combat/enemy/EnemyDamageDisplay.h"
#include "../CombatFixture.h"
#include "battle/combat/util/BattleAttackInfo.h"

namespace Tamsel::Battle::Combat::Testing {
namespace {

class EnemyDamageDisplayTest : public CombatTest {
protected:
    void SetUp() override {
        Ready({{}});
        Wave({1, 2});
    }

    static BattleAttackInfo Hit(int damage, AttackAddition flags = AttackAddition::None) {
        BattleAttackInfo atk;
        atk.Damage = damage;
        atk.Addition = flags;
        return atk;
    }
};

TEST_F(EnemyDamageDisplayTest, NormalAppliesEachHitAtOnce) {
    EnemyDamageShingleDisplayCtrl normal;
    normal.AddDamage(Enemy(0), Hit(0, AttackAddition::Invalided));
    EXPECT_EQ(HpOf(Enemy(0)), 1000);
    normal.AddDamage(Enemy(0), Hit(100, AttackAddition::BrakeGain));
    EXPECT_EQ(HpOf(Enemy(0)), 900) << "the break gain scales only the number shown";
    EXPECT_FALSE(normal.Busy());
}

TEST_F(EnemyDamageDisplayTest, ForSecondDrainsEachEnemyInPortions) {
    EnemyDamageActDisplayCtrl drain{Ref<Component>(manager)};
    drain.Sec = 1;
    // Portions land every 0.2 s over 1 s, so there are five: a hit of 1000 takes 200 at once.
    drain.Span = 0.2f;
    drain.AddDamage(Enemy(0), Hit(1000));
    EXPECT_EQ(HpOf(Enemy(0)), 800) << "the first portion is a fifth, at once";
    drain.AddDamage(Enemy(1), Hit(100));
    EXPECT_EQ(HpOf(Enemy(1)), 1480);
    EXPECT_TRUE(drain.Busy());
    StepSeconds(0.5f);
    EXPECT_LT(HpOf(Enemy(0)), 800);
    EXPECT_GT(HpOf(Enemy(0)), 0);
    drain.AddDamage(Enemy(1), Hit(40));
    StepUntil([&] { return !drain.Busy(); }, 3);
    EXPECT_EQ(HpOf(Enemy(0)), 0);
    // The second enemy started at 1500 and took 100 + 40 in total.
    EXPECT_EQ(HpOf(Enemy(1)), 1360) << "a hit during the drain joins what is left of it";

    // A switch of strategy flushes what is pending, once.
    drain.AddDamage(Enemy(1), Hit(500));
    drain.Dispose();
    // The first portion of 100 had already landed, leaving 1260; Dispose applies the other 400.
    // The later step shows that no portion arrives twice.
    EXPECT_EQ(HpOf(Enemy(1)), 860);
    StepSeconds(1);
    EXPECT_EQ(HpOf(Enemy(1)), 860);

    // Without time every hit lands at once.
    EnemyDamageActDisplayCtrl instant{Ref<Component>(manager)};
    instant.AddDamage(Enemy(1), Hit(100));
    EXPECT_EQ(HpOf(Enemy(1)), 760);
}

} // namespace
} // namespace Tamsel::Battle::Combat::Testing
