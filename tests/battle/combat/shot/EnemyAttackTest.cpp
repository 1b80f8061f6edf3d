/*
 * Runs enemy attacks from the bound skills down to single shots, with every skill described by the
 * rows below. An attack goes through its binds in order; each bind makes a use of a skill, whose
 * works fire at targets and write into the owner's record. The first tests run the whole
 * controller against a real party, including its per-turn cache of skill data. The later ones
 * build a shot by hand and fire it at a recorder, so the exact amounts, buffs and random draws can
 * be compared.
 */
#include "../CombatFixture.h"
#include "battle/combat/efficacy/EfficacyTags.h"
#include "battle/combat/enemy/EnemyAttackCtrl.h"
#include "battle/combat/shot/SkillShot.h"
#include "battle/combat/skill/SkillCtrl.h"
#include "battle/combat/skill/SkillOwnerUnitParam.h"
#include "battle/combat/targeting/CombatBehavior.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/facade/BattleSceneFacade.h"
#include "battle/core/score/UnitScore.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/skill/EnemySkillMasterItem.h"

namespace Tamsel::Battle::Combat::Testing {
namespace {

/// Monster 1 bites three times for 50 (skill 1), guards itself (skill 2), and has a bind without skill rows.
/// Skill 3 has two joined works and a buff work; skill 4 draws its firings and its buffs.
constexpr const char* ShotRows = R"(
EnemyMaster:
  columns: [EnemyId, ModeId, MonsterId, Element, Hp, Attack, DamageCut]
  rows: [[1, 1, 1, None, 1000, 100, 0], [2, 1, 1, None, 1000, 100, 0]]
MonsterMaster: {MonsterId: 1, Name: Slime}
MonsterAttackMaster:
  MonsterId: 1
  columns: [AtkName, AnimationName, Message]
  rows: [[Bite, "", "Bite!"], [Guard, "", ""], [Lost, "", ""]]
MonsterAttackBindMaster:
  MonsterId: 1
  columns: [AtkName, HitID, SkillId]
  rows: [[Bite, 1, 1], [Bite, 2, 1], [Bite, 3, 1], [Guard, 1, 2], [Lost, 1, 999], [Lost, 2, 1]]
MSkillMaster:
  columns: [SkillId, Name]
  rows: [[1, Bite], [2, Guard], [3, Mixed], [4, Drawn]]
MSkillActMaster:
  columns: [SkillId, ActionId]
  rows: [[1, 1], [2, 1], [3, 1], [4, 1]]
MSkillShotMaster:
  columns: [SkillId, ActionId, Target, TargetNum]
  rows: [[1, 1, SingleEnemy, 1], [2, 1, Self, 1], [3, 1, SingleEnemy, 1], [4, 1, Self, 1]]
MSkillShotWorkMaster:
  columns: [SkillId, ActionId, ShotId, Kind, Combine, ShotNum, ShotLimit]
  rows: [[1, 1, 1, Attack, 0, 1, 1], [2, 1, 1, Buff, 0, 1, 1],
         [3, 1, 1, Attack, 0, 2, 2], [3, 1, 2, Heal, 1, 1, 1], [3, 1, 3, Buff, 0, 1, 1],
         [4, 1, 1, Buff, 0, 1, 4]]
MSkillShotAttackMaster:
  columns: [SkillId, ActionId, ShotId, Element]
  rows: [[1, 1, 1, None], [3, 1, 1, None]]
MSkillShotHealMaster: {SkillId: 3, ActionId: 1, ShotId: 2, Rebirth: 0}
MSkillShotEfficacyMaster:
  columns: [SkillId, ActionId, ShotId, EfficacyId, Kind, Combine, Param]
  rows: [[1, 1, 1, 1, Fixed, None, 50], [3, 1, 1, 1, Fixed, None, 10], [3, 1, 1, 2, Attack, None, 10]]
MSkillShotBuffMaster:
  columns: [SkillId, ActionId, ShotId, BuffId, Kind, Turn, RandomOwner, BaseParam]
  rows: [[2, 1, 1, 1, DefUp, 2, 0, 100], [3, 1, 3, 1, AtkDown, 0, 0, 100],
         [4, 1, 1, 1, AtkUp, 1, 5, 100], [4, 1, 1, 2, DefUp, 1, 5, 100], [4, 1, 1, 3, HealUp, 1, 5, 100],
         [4, 1, 1, 4, Poison, 1, 0, 100]]
)";

class EnemyAttackTest : public CombatTest {
protected:
    void SetUp() override {
        Ready({{}, {}}, ShotRows);
        const Ref<BattleSceneFacade> facade = battle->AddComponent<BattleSceneFacade>();
        attacks = battle->AddComponent<EnemyAttackCtrl>();
        // The facade's field is private, so it is filled through its reflected offset. Skills that
        // look up the attack controller by way of the facade then find this one.
        const Engine::FieldInfo* field = TypeOf<BattleSceneFacade>().FindField("_enemyAtk");
        *reinterpret_cast<Ref<EnemyAttackCtrl>*>(reinterpret_cast<char*>(facade.Get()) + field->offset) = attacks;
    }

    std::shared_ptr<const SkillMasterItem> Skills() const { return MasterManager::Current().EnemyItem->Skills; }

    std::shared_ptr<EnemyScore> HpScore(int index) const { return manager->Score()->GetScore(Enemy(index)); }

    // A single-target attack may pick either member, so the tests compare the sum, which does not
    // depend on the choice.
    int PartyHp() const { return ScoreOf(0)->HP->Value() + ScoreOf(1)->HP->Value(); }

    Ref<EnemyAttackCtrl> attacks;
};

TEST_F(EnemyAttackTest, EveryBindHitsAndTheAttackEndsAfterTheLast) {
    Wave({1});
    const int before = PartyHp();
    RunToEnd(attacks->Attack(Enemy(0), "Bite"), 2);
    // Three binds of a fixed 50 each.
    EXPECT_EQ(before - PartyHp(), 150);
    EXPECT_EQ(attacks->Cash.size(), 1u) << "three binds of one skill share its data";
    EXPECT_EQ(attacks->ParamPackage->InnerRecord->TotalDamage, 50) << "each use of the skill keeps its own record";

    // A bind whose skill has no rows counts as fired and ended; the next one still hits.
    RunToEnd(attacks->Attack(Enemy(0), "Lost"), 2);
    EXPECT_EQ(before - PartyHp(), 200);
    EXPECT_EQ(attacks->ParamPackage->InnerRecord->TotalDamage, 50);

    // An unknown attack does nothing.
    RunToEnd(attacks->Attack(Enemy(0), "Nothing"), 1);
    EXPECT_EQ(before - PartyHp(), 200);
}

TEST_F(EnemyAttackTest, ASharedSkillAimsAtWhoeverHoldsThePackageAndTheCacheTurnsOver) {
    Wave({1, 2});
    const SkillShotCell guard(Skills(), 2, 1);
    // The behavior is made once and used for both enemies. It keeps the package and not a unit, so
    // Self is resolved when MakeTargets runs, and Switch has to come first.
    const auto use = std::dynamic_pointer_cast<SkillShotCellBehavior>(guard.MakeBehavior(attacks->ParamPackage));
    for (int i = 0; i < 2; ++i) {
        attacks->ParamPackage->Switch(std::static_pointer_cast<BattleUnit>(Enemy(i)));
        const std::shared_ptr<ICombatBehavior> targets = use->MakeTargets();
        targets->Ready();
        targets->UpdateTarget();
        EXPECT_EQ(targets->Candidates(), std::vector<std::shared_ptr<BattleUnit>>{Enemy(i)}) << "enemy " << i;
    }

    RunToEnd(attacks->Attack(Enemy(0), "Guard"), 2);
    // Holding the old data here also keeps its address in use, so the comparison at the end cannot
    // be fooled by a new object allocated in the same place.
    const std::shared_ptr<EnemySkillData> data = attacks->Cash.at(2);
    // The cache is emptied at each turn, but data used in the turn that just ended is kept for one
    // more. Asking for skill 2 again moves that same object back; two turn starts in a row let it
    // go.
    attacks->StartTurn();
    EXPECT_TRUE(attacks->Cash.empty());
    EXPECT_EQ(attacks->ParamPackage->Unit(), nullptr);
    attacks->MakeSkillCtrl(2);
    EXPECT_EQ(attacks->Cash.at(2), data) << "used again in the next turn: the same data";
    attacks->StartTurn();
    attacks->StartTurn();
    attacks->MakeSkillCtrl(2);
    EXPECT_NE(attacks->Cash.at(2), data) << "a turn without use releases it";
}

/// Records what a shot does to its targets.
class RecordingTargets final : public ICombatBehavior {
public:
    void Ready() override {}
    void UpdateTarget() override { ++updates; }
    void Addbuff(const BuffInfo& info) override { buffs.push_back(info); }
    void RemoveBuff(BuffCategory) override {}
    // Reports the calculated efficacy as the damage dealt, without defence or HP limits. The
    // returned amount is what the shot adds to the owner's TotalDamage, so the record can be
    // checked against these values.
    int Damaged(const std::shared_ptr<BattleAttackInfo>&, const std::shared_ptr<IEfficacyCalculator>& calc) override {
        damages.push_back(calc->GetEfficacy());
        return damages.back();
    }
    int Heald(const std::shared_ptr<IEfficacyCalculator>& calc, bool) override {
        heals.push_back(calc->GetEfficacy());
        return heals.back();
    }
    Ref<PlayModuleCtrlObjectBase> ShotEffect(const std::shared_ptr<ICombatBehaviorEffectInfo>&) override {
        return nullptr;
    }
    std::vector<std::shared_ptr<BattleUnit>> Candidates() override { return {}; }

    int updates = 0;
    std::vector<BuffInfo> buffs;
    std::vector<int> damages;
    std::vector<int> heals;
};

// Fires a shot to its end: GetBehaviors starts one run of firings, and Next hands them out in
// order until it returns null.
void Fire(const SkillShotWorkBehavior& works, ICombatBehavior& targets) {
    SkillShotWorkBehavior::Firings firings = works.GetBehaviors();
    while (const auto work = firings.Next()) {
        work->Action(targets);
    }
}

TEST_F(EnemyAttackTest, JoinedWorksFireTogetherAndTagsSkipThem) {
    Wave({1});
    const SkillShotCell shot(Skills(), 3, 1);
    // Skill 3 has three work rows, but the heal has Combine set and joins the attack before it,
    // which leaves one cell for the pair and one for the buff.
    ASSERT_EQ(shot.Work->Cells.size(), 2u);
    const auto tag = std::dynamic_pointer_cast<EfficacyShotTag>(shot.Tag());
    // The joined heal does not show in the tag.
    EXPECT_EQ(tag->Shot, BattleShotTag::Attack | BattleShotTag::Buff);
    EXPECT_EQ(tag->Target(), BattleTargetTag::Enemy);

    // A member of attack 1000 fires twice for 10 + 10 % of it, each time followed by the joined heal; then the buff.
    auto owner = std::make_shared<SkillOwnerUnitParam>(std::static_pointer_cast<BattleUnit>(Member(0)));
    const SkillShotCellBehavior use(shot, owner);
    RecordingTargets targets;
    Fire(use.Working, targets);
    EXPECT_EQ(targets.damages, (std::vector<int>{110, 110}));
    // The heal work has no efficacy rows, so each heal sums to 0, yet it is still fired once after
    // each attack.
    EXPECT_EQ(targets.heals, (std::vector<int>{0, 0}));
    EXPECT_EQ(owner->InnerRecord->TotalDamage, 220);
    ASSERT_EQ(targets.buffs.size(), 1u);
    EXPECT_EQ(targets.buffs[0].Kind, BuffKind::AtkDown);
    EXPECT_EQ(targets.buffs[0].Turn(), -1) << "a turn of 0 has no limit";
    EXPECT_EQ(targets.buffs[0].OwnerUnitID(), owner->UnitID());
}

TEST_F(EnemyAttackTest, FiringCountsAndBuffAlternativesDrawInOrder) {
    Wave({1});
    // One draw for the count (1 to 3 firings), then per firing one draw among three alternatives; the fourth row is
    // applied without a draw. The seed is one whose count is the most firings.
    uint64_t seed = 1000003;
    // Each round seeds the generator anew and looks at its first draw. A draw of 2 means 1 + 2 = 3
    // firings, the most that ShotNum 1 and ShotLimit 4 allow, since the limit itself is not
    // reached.
    for (RandomManager::Instance()->Init(seed); BattleManager::GetSyncRandom(3) != 2;) {
        seed += 7919;
        RandomManager::Instance()->Init(seed);
    }
    // The loop's check has consumed the count draw, so the same seed is set again and the draws
    // are replayed from the start.
    RandomManager::Instance()->Init(seed);
    const int firings = 1 + BattleManager::GetSyncRandom(3);
    std::vector<int> picks;
    for (int i = 0; i < firings; ++i) {
        // The three alternatives share RandomOwner 5, so one draw below 3 chooses among them.
        picks.push_back(BattleManager::GetSyncRandom(3));
    }
    // Serves as a marker: this is the value that follows once the shot has made its draws. If the
    // shot drew more or fewer times, the same call at the end would be out of step and give
    // another number.
    const int after = BattleManager::GetSyncRandom(1000);

    // Back to the start of the sequence, now for the shot itself.
    RandomManager::Instance()->Init(seed);
    const SkillShotCell shot(Skills(), 4, 1);
    const SkillShotCellBehavior use(
        shot, std::make_shared<SkillOwnerUnitParam>(std::static_pointer_cast<BattleUnit>(Enemy(0))));
    RecordingTargets targets;
    Fire(use.Working, targets);
    const BuffKind kinds[] = {BuffKind::AtkUp, BuffKind::DefUp, BuffKind::HealUp};
    // Every firing applies the drawn buff and then the poison row, whose RandomOwner is 0. Three
    // firings therefore give six buffs, drawn ones at even places and poison at odd ones.
    ASSERT_EQ(targets.buffs.size(), 2u * static_cast<size_t>(firings));
    for (int i = 0; i < firings; ++i) {
        EXPECT_EQ(targets.buffs[2 * i].Kind, kinds[picks[i]]);
        EXPECT_EQ(targets.buffs[2 * i + 1].Kind, BuffKind::Poison);
    }
    EXPECT_EQ(BattleManager::GetSyncRandom(1000), after);
}

TEST_F(EnemyAttackTest, EfficacyCombinesScaleByPanelsAndHitPoints) {
    Wave({1});
    auto owner = std::make_shared<SkillOwnerUnitParam>(Enemy(0));
    // Makes a fixed efficacy of 101 that differs only in how it is combined; the odd value makes
    // truncation visible when it is halved.
    const auto row = [](EfficacyCombine combine) {
        auto master = std::make_shared<RefSkillShotEfficacyMaster>();
        master->Kind = EfficacyBase::Fixed;
        master->Param = 101;
        master->Combine = combine;
        return Row<RefSkillShotEfficacyMaster>(master);
    };
    // No panels have been counted yet, and 101 * 0 is 0. With three panels the same row gives 101
    // * 3 = 303.
    EXPECT_EQ(SkillEfficacyCalculator(row(EfficacyCombine::PanelCount), owner).GetEfficacy(), 0);
    owner->SetPanelCount(3);
    EXPECT_EQ(SkillEfficacyCalculator(row(EfficacyCombine::PanelCount), owner).GetEfficacy(), 303);
    // This ratio grows with the HP that is missing, so an unhurt enemy gets nothing.
    EXPECT_EQ(SkillEfficacyCalculator(row(EfficacyCombine::HPRatio), owner).GetEfficacy(), 0) << "full HP";
    // Half of the 1000 HP is gone, and half of 101 is 50.5, which is cut to 50. The calculators
    // read the score through the owner, so the change reaches them without touching the owner.
    HpScore(0)->HP->SetValue(500);
    EXPECT_EQ(SkillEfficacyCalculator(row(EfficacyCombine::HPRatio), owner).GetEfficacy(), 50);
    EXPECT_EQ(SkillEfficacyCalculator(row(EfficacyCombine::DecreaseHPRatio), owner).GetEfficacy(), 50);
    // Without a combine neither the panel count of 3 nor the lost HP changes the value.
    EXPECT_EQ(SkillEfficacyCalculator(row(EfficacyCombine::None), owner).GetEfficacy(), 101);
}

} // namespace
} // namespace Tamsel::Battle::Combat::Testing
