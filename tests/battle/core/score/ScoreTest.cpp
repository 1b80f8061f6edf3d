/*
 * Exercises the score side of a battle from the bottom up: clamped values and records, the party's
 * and the enemies' score tables, and the rules that turn an attack into final damage. Hits on a
 * table change hit points, and deaths, targets and listeners follow from that. ResolveHit, in
 * contrast, only rewrites the attack it is given. Fixtures hold the shared battle state, and
 * random draws are made repeatable by seeding RandomManager before they are used.
 */
#include "battle/core/score/BattleScore.h"

#include "battle/combat/CombatFixture.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/buff/BuffSetting.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/settings/CombatSetting.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/MultiEnums.h"
#include "support/EngineTest.h"
#include "support/Masters.h"
#include "util/random/RandomManager.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle {
namespace {

using Combat::BattleAttackInfo;

// A listener hears the value after clamping together with the amount before it. From 90, adding 30
// stops at 100 but reports 30, and taking 500 stops at 0 but reports -500. A plain set reports an
// amount of 0.
TEST(ScoreValues, RangesClampAndReportTheAmountAskedFor) {
    ScoreIntRange range;
    range.SetMax(100);
    range.SetValue(90);
    std::vector<std::pair<int, int>> heard;
    range.OnChangeCallBack.Add([&](const ScoreIntRange& hp, int amount) { heard.emplace_back(hp.Value(), amount); });
    range.add(30);
    range.add(-500);
    range.set(5);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{100, 30}, {0, -500}, {5, 0}}));

    ScoreIntRange empty;
    // No maximum was set, so the ratio has nothing to divide by and is 0 in spite of the value 7.
    empty.SetValue(7);
    EXPECT_FLOAT_EQ(empty.Ratio(), 0.0f);

    MaximumValue maximum;
    maximum.Try(12);
    // A lower try leaves the maximum alone; Reset is what brings it down.
    maximum.Try(7);
    EXPECT_EQ(maximum.Value(), 12);
    maximum.Reset(0);
    EXPECT_EQ(maximum.Value(), 0);
}

TEST(BattleRecord, CountsRoundsDamageAndPanelsAndKeepsAbilitiesOverAClear) {
    BattleRecord record;
    // Each round's damage is split evenly over two elements, such as 600 and 600 for the second
    // round. The maximum of 1200 therefore comes from the sum over the elements, not from the
    // largest single entry.
    for (const int damage : {300, 1200, 800}) {
        record.DamageTotal.Add(Element::Red, damage / 2);
        record.DamageTotal.Add(Element::Blue, damage / 2);
        record.ProgressRound();
    }
    // ProgressRound does not follow, so these 5000 stay in the running counter and do not reach
    // the maximum, which is taken when a round closes.
    record.DamageTotal.Add(Element::Red, 5000);
    EXPECT_EQ(record.MaxDamageInTurn.Value(), 1200) << "the running round does not count";
    EXPECT_EQ(record.DamageCounter.Value(), 5000);

    record.AbilityCount.add(3);
    record.FeverCount.add(2);
    record.SkillCount.add(1);
    record.ColorBonusCount.add(4);
    record.MaxLink.Try(7);
    // Clear empties the counters, the maxima and the damage totals checked below, but AbilityCount
    // keeps its 3.
    record.Clear();
    EXPECT_EQ(record.AbilityCount.Value(), 3);
    for (const ScoreInt* counter : {&record.FeverCount, &record.SkillCount, &record.ColorBonusCount}) {
        EXPECT_EQ(counter->Value(), 0);
    }
    EXPECT_EQ(record.MaxLink.Value(), 0);
    EXPECT_EQ(record.DamageTotal.Total(), 0);
    EXPECT_EQ(record.MaxDamageInTurn.Value(), 0);
}

/// A party member's information, as the start parameters give it.
class Info final : public Party::IPartyMemberInfo {
public:
    Info(int id, int index, int hp = 1000, int turns = 1) : _id(id), _index(index), _hp(hp), _turns(turns) {}
    int CharacterId() const override { return _id; }
    int InPartyIndex() const override { return _index; }
    int Level() const override { return 1; }
    int LimitLevel() const override { return 0; }
    int TurnNum() const override { return _turns; }
    uint8_t DressId() const override { return 0; }
    // Null stands for a member without abilities.
    std::shared_ptr<const std::vector<std::shared_ptr<Party::IHaveAbility>>> Abilitys() const override {
        return nullptr;
    }
    int MHp() const override { return _hp; }
    int Atk() const override { return 100; }
    int Def() const override { return 20; }
    int Heal() const override { return 50; }
    int CriticalRatio() const override { return 100; }
    int CriticalScale() const override { return 150; }
    int SkillID() const override { return 0; }

private:
    int _id, _index, _hp, _turns;
};

/// An enemy as the score sees one.
class TestEnemy final : public BattleUnit {
public:
    explicit TestEnemy(int hp, uint8_t mode = 0) : _hp(hp), _mode(mode) {}
    bool IsPlayerSide() const override { return false; }
    Tamsel::Element Element() const override { return Tamsel::Element::Red; }
    // The unit gives no way back to its score, so tests reach the score through the table that
    // holds the enemy.
    std::shared_ptr<UnitScore> Score() const override { return nullptr; }
    int BasicMHp() const override { return _hp; }
    int BasicAtk() const override { return 0; }
    int BasicDef() const override { return 0; }
    int BasicHeal() const override { return 0; }
    uint8_t Mode() const { return _mode; }
    int RemainLife() const { return Lives; }

    // Public so that a test can announce a further form; 1 means that the current life is the
    // last.
    int Lives = 1;

private:
    int _hp;
    uint8_t _mode;
};

using Enemies = EnemysScoreCtrlOf<TestEnemy>;

/// A battle state with a party of members of these hit points.
class BattleScores : public Testing::EngineTest {
protected:
    // Ids start at 10 and slots at 0, so that a test which mixes the two up fails. The party has
    // to be applied before the score is initialised from it.
    void Ready(std::vector<int> hitPoints) {
        RandomManager::Instance()->Init(3);
        manager = Engine::Node::Create("Battle")->AddComponent<BattleManager>();
        std::vector<Party::PartyMemberInfoPtr> members;
        for (size_t i = 0; i < hitPoints.size(); ++i) {
            members.push_back(std::make_shared<Info>(10 + static_cast<int>(i), static_cast<int>(i), hitPoints[i]));
        }
        ASSERT_TRUE(manager->Party()->ApplyParty(members));
        score = manager->Score();
        score->Init(*manager->Party());
    }

    std::shared_ptr<MemberScore> Member(int slot) { return score->GetScore((*manager->Party())[slot]); }

    Engine::Ref<BattleManager> manager;
    std::shared_ptr<BattleScore> score;
};

TEST_F(BattleScores, TheOpenerMovesOnEveryRoundAndTheRotationEndsWithTheParty) {
    Ready({1000, 1000, 1000, 1000});
    // Five rounds in a party of four move the opener to slot 5 mod 4 = 1. Position 3 then wraps
    // round to slot (1 + 3) mod 4 = 0. GetMemberPosition is the inverse lookup: slot 1 stands at
    // position 0 and slot 0 at position 3.
    for (int round = 0; round < 5; ++round) {
        score->ProgressRound();
    }
    EXPECT_EQ(score->GetRotationId(0), 1);
    EXPECT_EQ(score->GetRotationId(1), 2);
    EXPECT_EQ(score->GetRotationId(3), 0);
    EXPECT_EQ(manager->RotationMember(), (*manager->Party())[1]);
    EXPECT_EQ(manager->GetMemberPosition(1), 0);
    EXPECT_EQ(manager->GetMemberPosition(0), 3);
    // NextRotation returns true when the step completes the rotation. With four members that is
    // the fourth call.
    EXPECT_FALSE(score->NextRotation());
    score->NextRotation();
    score->NextRotation();
    EXPECT_TRUE(score->NextRotation());
}

TEST_F(BattleScores, ManaGainsAddUpAndResultsAreFinal) {
    Ready({1000});
    score->Mana.add(7);
    // Only gains enter the total. Setting the mana to 0 and taking 3 away leave it at 7.
    score->Mana.set(0);
    score->Mana.add(-3);
    EXPECT_EQ(score->TotalMana.Value(), 7);

    // Continue and None do not count as results, so the battle stays open. The first real result
    // then holds: Lose cannot replace Win.
    score->TryResult(BattleResult::Continue);
    score->TryResult(BattleResult::None);
    EXPECT_TRUE(score->NoResult());
    score->TryResult(BattleResult::Win);
    score->TryResult(BattleResult::Lose);
    EXPECT_TRUE(score->Win());
    score->Continue();
    EXPECT_TRUE(score->Win()) << "a continue keeps a final result";
}

using BattleScoreWaves = Combat::Testing::CombatTest;

TEST_F(BattleScoreWaves, EnemyBuffsStandStillInTheFirstRoundOfAWave) {
    // The buff row is appended to the enemy rows so that both are in place before the wave is
    // built.
    Ready({{}}, std::string(EnemyRows) + "BuffMaster: {Kind: HateUP, Category: Buff, Affect: 32, Timing: Always}\n");
    const auto settings = std::make_shared<BuffSetting>(
        std::vector<BuffSetting::DefSets>{{BuffCategory::Buff, std::make_shared<SeveralBuffSetting>()}},
        std::vector<std::shared_ptr<SeveralBuffSetting>>());
    settings->Ready();
    Wave({1});
    const std::shared_ptr<BattleScore> score = manager->Score();
    BuffInfo hate;
    hate.Kind = BuffKind::HateUP;
    hate.SetEfficacy(100);
    // With a single turn left, the first round that counts the buff down also ends it, which shows
    // exactly which round that is.
    hate.SetTurn(1);
    score->EnemysScore().AddBuff(hate, Enemy(0));
    const auto hated = [&] { return score->GetScore(Enemy(0))->Buff->IsExist(BuffKind::HateUP); };
    ASSERT_TRUE(hated());

    // The new wave arms the exception for its first round: the next ProgressRound skips the
    // enemies' buffs, and the one after it takes the last turn.
    score->ProgressWave();
    score->ProgressRound();
    EXPECT_TRUE(hated()) << "the first round of the wave leaves the enemy's buffs";
    score->ProgressRound();
    EXPECT_FALSE(hated()) << "the second counts them down";
}

TEST_F(BattleScoreWaves, ASecondTapOnTheFocusedEnemyLetsTheFocusGoAndLeavesTheTarget) {
    Ready({{}});
    Wave({1, 2});
    const std::shared_ptr<BattleScore> score = manager->Score();
    std::vector<std::shared_ptr<Combat::EnemyMonster>> told;
    // Letting the focus go is reported too, with a null enemy, so listeners have to accept null.
    score->OnFocusEnemyChange.Add([&](const std::shared_ptr<Combat::EnemyMonster>& enemy) { told.push_back(enemy); });

    score->SwitchFocusEnemy(Enemy(1));
    EXPECT_EQ(score->FocusEnemy(), Enemy(1));
    EXPECT_EQ(score->EnemysScore().TargetEnemy(), Enemy(1));
    // The same enemy again clears the focus but not the target: the two are separate states, and
    // focusing sets both while releasing touches only the focus.
    score->SwitchFocusEnemy(Enemy(1));
    EXPECT_EQ(score->FocusEnemy(), nullptr);
    EXPECT_EQ(score->EnemysScore().TargetEnemy(), Enemy(1));
    EXPECT_EQ(told, (std::vector<std::shared_ptr<Combat::EnemyMonster>>{Enemy(1), nullptr}));
}

TEST_F(BattleScoreWaves, AContinueRestoresTheWavesEnemiesAndThePartyToFullHp) {
    Ready({{}});
    Wave({1, 2});
    const std::shared_ptr<BattleScore> score = manager->Score();
    // One enemy is left hurt at 600 and the other loses its full 1500, so the continue is checked
    // on both a living and a fallen enemy.
    score->EnemysScore().ApplyDamage(Enemy(0), 400);
    score->EnemysScore().ApplyDamage(Enemy(1), 1500);
    ScoreOf(0)->HP->set(0);
    score->Continue();
    EXPECT_EQ(HpOf(Enemy(0)), 1000);
    EXPECT_EQ(HpOf(Enemy(1)), 1500);
    EXPECT_EQ(ScoreOf(0)->HP->Value(), 1000);
}

TEST_F(BattleScores, DeathFillsTheRebirthCounterAndRebirthRestoresAQuarter) {
    Ready({1000, 1000, 900});
    const auto first = (*manager->Party())[0];
    const auto member = Member(0);
    // Death fills the rebirth counter to its maximum of 30.
    score->MembersScore().ApplyDamage(first, 5000);
    EXPECT_TRUE(member->IsDeath());
    EXPECT_EQ(member->RebirthCount->Value(), 30);
    EXPECT_EQ(member->RebirthCount->Max(), 30);

    // Negative damage is a heal. It has no effect on a dead member, who comes back only through
    // Rebirth.
    score->MembersScore().ApplyDamage(first, -500);
    EXPECT_EQ(member->HP->Value(), 0) << "a dead member's hit points stay";
    // A quarter of the maximum is 1000 / 4 = 250, and the counter is emptied so that the next
    // death can fill it again.
    member->Rebirth(0);
    EXPECT_EQ(member->HP->Value(), 250);
    EXPECT_EQ(member->RebirthCount->Value(), 0);

    score->MembersScore().ApplyDamage(first, 5000);
    score->MembersScore().ApplyDamage((*manager->Party())[2], 300);
    // The ratio is the mean of the members' own ratios, dead ones included: (0 + 1 + 600 / 900) /
    // 3, about 0.556. Dividing the summed hit points, 1600 / 2900, would give about 0.552 and fail
    // the tolerance.
    EXPECT_NEAR(score->Dto().LastHPRatio, (1.0f + 600.0f / 900) / 3, 1e-6);
    EXPECT_FALSE(score->MembersScore().CheckExterminated());
}

TEST_F(BattleScores, TheRecordGoesToTheServerInItsOwnShape) {
    Ready({1000, 1000});
    // Bom is added before and after Panel, so its two clashes have to be gathered into one entry
    // with a count of 2.
    score->Records.PanelTypeClashTotal.Add(PanelType::Bom, 1);
    score->Records.PanelTypeClashTotal.Add(PanelType::Panel, 1);
    score->Records.PanelTypeClashTotal.Add(PanelType::Bom, 1);
    score->Records.MaxLink.Try(7);
    score->Records.MaxLink.Try(5);
    const BattleRecordDto dto = score->Dto();
    ASSERT_EQ(dto.PanelClashes.size(), 2u);
    EXPECT_EQ(dto.PanelClashes[0].PanelType, PanelType::Bom);
    EXPECT_EQ(dto.PanelClashes[0].ClashCount, 2);
    EXPECT_EQ(dto.PanelClashes[1].PanelType, PanelType::Panel);
    EXPECT_EQ(dto.MaxLink, 7);
    // No round has been closed, so both the round count and the maximum damage are still 0.
    EXPECT_EQ(dto.TotalRound, 0);
    EXPECT_EQ(dto.MaximumDamage, 0);
    EXPECT_EQ(dto.ContinueCount, 0);
    EXPECT_FLOAT_EQ(dto.LastHPRatio, 1.0f);
}

TEST(MemberRoundScore, TapsGatherEnergyAndTravelToPeers) {
    MemberRoundScore round;
    round.AddAtkCharcoal(3);
    round.AddAtkCharcoal(3);
    // The two calls in a row leave a tap without energy between them. It yields no entry of its
    // own: the gains group as 3 + 3 = 6 and 4.
    round.NextTap();
    round.NextTap();
    round.AddAtkCharcoal(4);
    // Healing energy is kept apart from the attack energy, so the attack total stays at 10.
    round.AddHealCharcoal(9);
    EXPECT_EQ(round.ActCharcoal.size(), 2u);
    EXPECT_EQ(round.TotalAtkCharcoal(), 10);
    EXPECT_EQ(round.GetAtkCharcoals(), (std::vector<int>{6, 4}));

    MemberRoundScore peer;
    // Sync without an argument packs the state and Sync with one takes it over. The split into
    // taps need not survive for the totals to match.
    peer.Sync(round.Sync());
    EXPECT_EQ(peer.TotalAtkCharcoal(), 10);
    // Popping returns the gathered amount and sets it back to 0, so it can be spent once.
    EXPECT_EQ(peer.PopHealCharcoal(), 9);
    EXPECT_EQ(peer.HealCharcoal.Value(), 0);
    // An info of the bare base type carries no energy to take over and is refused with an
    // exception.
    EXPECT_THROW(peer.Sync(Entities::PlayerAttackInfoBase{}), std::invalid_argument);
}

/// Enemies of a wave, with a battle state for their record.
class EnemyScores : public Testing::EngineTest {
protected:
    EnemyScores() {
        // The battle state is created before the table is used, as damage is recorded in the
        // manager's score.
        manager = Engine::Node::Create("Battle")->AddComponent<BattleManager>();
        for (const int hp : {100, 200, 300}) {
            enemies.push_back(std::make_shared<TestEnemy>(hp));
            ctrl.AddEnemy(enemies.back());
        }
        // The listeners count into this fixture, which also owns the table that calls them.
        ctrl.OnEnemyDead.Add([this](const std::shared_ptr<TestEnemy>&) { ++deaths; });
        ctrl.OnAllEnemyDeath.Add([this] { ++wiped; });
    }

    Engine::Ref<BattleManager> manager;
    std::vector<std::shared_ptr<TestEnemy>> enemies;
    Enemies ctrl;
    int deaths = 0;
    int wiped = 0;
};

TEST_F(EnemyScores, TargetsAreTheLivingInAddingOrder) {
    EXPECT_EQ(ctrl.TargetEnemy(), enemies[0]);
    // Exactly the enemy's 100 hit points, so it dies. The target moves on to the next living enemy
    // in adding order.
    ctrl.ApplyDamage(enemies[0], 100);
    EXPECT_EQ(ctrl.GetTargetNominates(true), (std::vector<std::shared_ptr<TestEnemy>>{enemies[1], enemies[2]}));
    EXPECT_EQ(ctrl.TargetEnemy(), enemies[1]);
    EXPECT_EQ(ctrl.GetScores().front(), ctrl[enemies[2]]) << "scores enumerate from the last added";

    // A copy is marked as an emulation and has score objects of its own, with equal values, so
    // changes to it leave the original's scores alone. Copying runs from the last added enemy to
    // the first, which reverses the order: the copy picks enemies[2] next where the original
    // picked enemies[1].
    const Enemies copy(ctrl);
    EXPECT_TRUE(copy.Emulate);
    EXPECT_EQ(copy.Units(), (std::vector<std::shared_ptr<TestEnemy>>{enemies[2], enemies[1], enemies[0]}));
    EXPECT_EQ(copy.FindNextTargetEnemy(), enemies[2]);
    EXPECT_EQ(copy[enemies[1]]->HP->Value(), 200);
    EXPECT_NE(copy[enemies[1]], ctrl[enemies[1]]);
}

TEST_F(EnemyScores, TheHighestHateDrawsTheAttackAndPositionsCountTheDead) {
    Testing::UseMasters("BuffMaster: {Kind: HateUP, Category: Buff, Affect: 32, Timing: Always}");
    const auto settings = std::make_shared<BuffSetting>(
        std::vector<BuffSetting::DefSets>{{BuffCategory::Buff, std::make_shared<SeveralBuffSetting>()}},
        std::vector<std::shared_ptr<SeveralBuffSetting>>());
    settings->Ready();
    // Two enemies tie at the highest hate. Both are nominated, and the one added first becomes the
    // next target. Passing true to GetTargetNominates ignores hate and returns the living enemies.
    for (const auto& [enemy, efficacy] : {std::pair{0, 50}, {1, 120}, {2, 120}}) {
        BuffInfo hate;
        hate.Kind = BuffKind::HateUP;
        hate.SetEfficacy(efficacy);
        hate.SetTurn(3);
        ctrl.AddBuff(hate, enemies[static_cast<size_t>(enemy)]);
    }
    EXPECT_EQ(ctrl.GetTargetNominates(false), (std::vector<std::shared_ptr<TestEnemy>>{enemies[1], enemies[2]}));
    EXPECT_EQ(ctrl.FindNextTargetEnemy(), enemies[1]);
    EXPECT_EQ(ctrl.GetTargetNominates(true).size(), 3u);

    // Hate counts only while its holder lives: with one of the tied enemies dead, the other is the
    // sole nominee.
    ctrl.ApplyDamage(enemies[1], 200);
    EXPECT_EQ(ctrl.GetTargetNominates(false), (std::vector<std::shared_ptr<TestEnemy>>{enemies[2]}));
    const Enemies copy(ctrl);
    EXPECT_EQ(copy.GetTargetNominates(false), (std::vector<std::shared_ptr<TestEnemy>>{enemies[2]}))
        << "the copy takes the buffs along";
}

TEST_F(EnemyScores, DeathsAreReportedOnceAndTheLastTargetStaysOnceAllAreDead) {
    ctrl.ApplyDamage(enemies[1], 500);
    // The second hit lands on an enemy already dead, and the death count must stay at 1.
    ctrl.ApplyDamage(enemies[1], 500);
    EXPECT_EQ(deaths, 1);
    ctrl.ApplyDamage(enemies[0], 100);
    EXPECT_EQ(ctrl.TargetEnemy(), enemies[2]);
    ctrl.ApplyDamage(enemies[2], 300);
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(wiped, 1);
    EXPECT_TRUE(ctrl.AllDeath);
    EXPECT_EQ(ctrl.TargetEnemy(), enemies[2]) << "a dead target stays while all are dead";
    // With nobody alive the list holds a single null instead of being empty, so a caller has to
    // check the entry and not the size.
    EXPECT_EQ(ctrl.GetTargetNominates(false), (std::vector<std::shared_ptr<TestEnemy>>{nullptr}));

    // Resetting one score brings the enemy back to full hit points and lifts the state of all
    // being dead, which also frees the target to move from the last dead enemy.
    ctrl.ResetScore(enemies[0]);
    EXPECT_FALSE(ctrl.AllDeath);
    EXPECT_EQ(ctrl.TargetEnemy(), enemies[0]) << "an enemy in its next form becomes the target";
    EXPECT_EQ(ctrl[enemies[0]]->HP->Value(), 100);
}

TEST_F(EnemyScores, OnlyTheRealTableRecordsDamage) {
    BattleAttackInfo attack;
    attack.Element = Element::Blue;
    attack.Damage = 40;
    attack.CREnable = false;
    ctrl.CalcDamaged(attack, enemies[0], false);
    // The copy resolves the same attack for 40 again. A record of 80 would mean that the emulation
    // had written into the real battle.
    Enemies copy(ctrl);
    BattleAttackInfo simulated = attack;
    copy.CalcDamaged(simulated, enemies[0], false);
    EXPECT_EQ(manager->Score()->Records.DamageTotal.Total(), 40);
    EXPECT_EQ(ctrl[enemies[0]]->HP->Value(), 100) << "resolving leaves the hit points";
    // An enemy that the table does not hold gives a null result.
    EXPECT_EQ(ctrl.CalcDamaged(attack, std::make_shared<TestEnemy>(5), false), nullptr);
}

TEST_F(EnemyScores, InAMultiplayerBattleDeathsComeFromTheServer) {
    ctrl.ApplyDamage(enemies[0], 100);
    EXPECT_EQ(deaths, 1);
    manager->IsMultiBattle = true;
    // The hit exceeds the enemy's 200 hit points, but in a multiplayer battle it raises no death
    // by itself.
    ctrl.ApplyDamage(enemies[1], 500);
    EXPECT_EQ(deaths, 1) << "a hit alone kills nobody";

    EnemySyncInfo info{0, 0, 0, MultiBattleStatus::None};
    EXPECT_TRUE(ctrl.Sync(info, false));
    EXPECT_EQ(deaths, 1) << "the first enemy has no second life";
    // The score is reset so that the enemy can fall again. With two lives, the same synced state
    // of 0 hit points now announces a death, and the count goes from 1 to 2.
    ctrl.ResetScore(enemies[0]);
    enemies[0]->Lives = 2;
    EXPECT_TRUE(ctrl.Sync(info, false));
    EXPECT_EQ(deaths, 2) << "a death with a form to come is reported";

    manager->IsMultiBattle = false;
    // Outside a multiplayer battle the synced state is turned down, even with the second argument
    // true.
    EXPECT_FALSE(ctrl.Sync(info, true));
}

TEST(EnemyScore, AServerFormFurtherOnLeavesTheEnemyAtZero) {
    // The enemy is in form 1 and the server reports form 2 with 400 hit points. Without the second
    // argument set, those points are not taken over: the enemy drops to 0 and Sync returns false,
    // though the rage status is still applied.
    EnemyScore score(TestEnemy(500, 1), nullptr);
    EnemySyncInfo info{2, 400, 30, MultiBattleStatus::Rage};
    float heard = 0;
    score.OnRageStatusSet.Add([&heard](MultiBattleStatus, float ratio) { heard = ratio; });
    EXPECT_FALSE(score.Sync(info, false));
    EXPECT_EQ(score.HP->Value(), 0);
    EXPECT_EQ(score.RageStatus, MultiBattleStatus::Rage);
    // The listener gets the remaining share: 1 - 30 / 100 = 0.7.
    EXPECT_FLOAT_EQ(heard, 0.7f);
    // With true the same info is accepted across the difference in form, and the 400 hit points
    // arrive.
    EXPECT_TRUE(score.Sync(info, true));
    EXPECT_EQ(score.HP->Value(), 400);
}

/// A unit that only brings critical values.
class Striker final : public BattleUnit {
public:
    bool IsPlayerSide() const override { return true; }
    Tamsel::Element Element() const override { return Tamsel::Element::Blue; }
    std::shared_ptr<UnitScore> Score() const override { return nullptr; }
    int BasicMHp() const override { return 1; }
    int BasicAtk() const override { return 0; }
    int BasicDef() const override { return 0; }
    int BasicHeal() const override { return 0; }
    int BasicCR() const override { return CR; }
    int BasicCRDamage() const override { return 150; }

    // At 0 the owner brings no critical chance; tests raise it where a draw has to succeed.
    int CR = 0;
};

// Resolves single attacks against one target under hand-made rules. The rules hold pointers to the
// two settings beside them, so a test can change a setting after construction and the next hit
// sees it.
class HitResolution : public Testing::EngineTest {
protected:
    HitResolution() {
        RandomManager::Instance()->Init(11);
        // One pair defines both directions: Red is weak against Blue, and Blue is strong against
        // Red. Green is in no pair and stays neutral.
        elements._weakSet = {{Element::Red, Element::Blue}};
        rules = {&combat, &elements};
        target.HP->SetMax(800);
        target.HP->set(800);
        striker = std::make_shared<Striker>();
    }

    // Green keeps the element out of the result unless a test changes it. The owner's parameters
    // are taken from the striker here, so CR has to be set before this call.
    BattleAttackInfo Attack(int damage) {
        BattleAttackInfo attack;
        attack.Owner = striker->ParamPackage();
        attack.Element = Element::Green;
        attack.Damage = damage;
        return attack;
    }

    Setting::Battle::CombatSetting combat;
    Setting::ElementSetting elements;
    HitRules rules;
    EnemyScore target{TestEnemy(800), nullptr};
    std::shared_ptr<Striker> striker;
};

TEST_F(HitResolution, ACriticalAddsItsScaleBeforeDefence) {
    BattleAttackInfo attack = Attack(1000);
    attack.CRScale = 10;
    attack.Add(AttackAddition::Critical);
    // With true, the Critical flag that the attack brings is honoured without a draw. The
    // percentages add up, 2 from the owner and 10 from the attack, so 1000 becomes 1120.
    ResolveHit(attack, {&target, Element::Green, 0}, true, rules);
    EXPECT_EQ(attack.Damage, 1120);
    EXPECT_TRUE(attack.Has(AttackAddition::Critical));

    BattleAttackInfo sure = Attack(1000);
    sure.CRRatio = 100;
    // Defence comes off after the critical: 1000 × 1.02 - 120 = 900. The other order would give
    // about 897.
    ResolveHit(sure, {&target, Element::Green, 120}, false, rules);
    EXPECT_EQ(sure.Damage, 1020 - 120) << "a chance above the whole scale always hits";

    BattleAttackInfo never = Attack(1000);
    ResolveHit(never, {&target, Element::Green, 0}, false, rules);
    EXPECT_FALSE(never.Has(AttackAddition::Critical)) << "a chance of 0 never hits";

    BattleAttackInfo ownerless = Attack(1000);
    // Without an owner there is no critical, even at a ratio that otherwise always hits.
    ownerless.Owner = nullptr;
    ownerless.CRRatio = 100;
    ResolveHit(ownerless, {&target, Element::Green, 0}, false, rules);
    EXPECT_EQ(ownerless.Damage, 1000);
}

TEST_F(HitResolution, TheDrawIsCriticalOnlyBelowTheChance) {
    // With these thresholds the chance on the scale of 10000 is the owner's critical value itself.
    combat._criticalSetting._RatioThreshold = 100;
    combat._criticalSetting._RatioThresholdValue = 1;
    RandomManager::Instance()->Init(11);
    // Looks at the draw in advance. Seeding again with the same number before each hit makes
    // ResolveHit meet this very draw, which works only while its critical draw is the first one it
    // takes, and on the same range.
    const int drawn = BattleManager::GetSyncRandom(100 * 100);
    // The comparison is strict: a draw of 4200 is critical at a chance of 4201 but not at 4200.
    for (const auto& [chance, critical] : {std::pair{drawn + 1, true}, {drawn, false}}) {
        RandomManager::Instance()->Init(11);
        striker->CR = chance;
        BattleAttackInfo attack = Attack(1000);
        ResolveHit(attack, {&target, Element::Green, 0}, false, rules);
        EXPECT_EQ(attack.Has(AttackAddition::Critical), critical) << "draw " << drawn << ", chance " << chance;
    }
}

TEST_F(HitResolution, TheTargetsCriticalBuffsAddTheirThousandthsOnTheWholeScale) {
    Testing::UseMasters(R"(
BuffMaster:
  columns: [Kind, Category, Affect, Timing]
  rows: [[CriticalRatioUp, Buff, 2048, Always], [CriticalScaleUp, Buff, 4096, Always]])");
    const auto settings = std::make_shared<BuffSetting>(
        std::vector<BuffSetting::DefSets>{{BuffCategory::Buff, std::make_shared<SeveralBuffSetting>()}},
        std::vector<std::shared_ptr<SeveralBuffSetting>>());
    settings->Ready();
    // Each call builds a fresh enemy with exactly one buff, so the cases cannot add up.
    const auto buffed = [](BuffKind kind, int efficacy) {
        auto score = std::make_shared<EnemyScore>(TestEnemy(800), nullptr);
        BuffInfo info;
        info.Kind = kind;
        info.SetEfficacy(efficacy);
        info.SetTurn(3);
        score->Buff->AddBuff(info, BuffValueKind::Auto);
        return score;
    };

    const auto scaled = buffed(BuffKind::CriticalScaleUp, 5000);
    BattleAttackInfo attack = Attack(1000);
    attack.CRScale = 10;
    attack.Add(AttackAddition::Critical);
    ResolveHit(attack, {scaled.get(), Element::Green, 0}, true, rules);
    // 2 + 10 + 5 = 17 percent on top of 1000.
    EXPECT_EQ(attack.Damage, 1170) << "2 of the owner, 10 of the attack and 5000 / 1000 of the target's buff";

    // The owner's own chance is 0 here: only the target's buff can make the hit critical.
    combat._criticalSetting._RatioThreshold = 100;
    combat._criticalSetting._RatioThresholdValue = 1;
    RandomManager::Instance()->Init(11);
    const int drawn = BattleManager::GetSyncRandom(100 * 100);
    for (const auto& [points, critical] : {std::pair{drawn + 1, true}, {drawn, false}}) {
        RandomManager::Instance()->Init(11);
        // The efficacy is in thousandths, so multiplying by 1000 makes the buff worth exactly the
        // wanted points on the scale of 10000.
        const auto exposed = buffed(BuffKind::CriticalRatioUp, points * 1000);
        BattleAttackInfo hit = Attack(1000);
        ResolveHit(hit, {exposed.get(), Element::Green, 0}, false, rules);
        EXPECT_EQ(hit.Has(AttackAddition::Critical), critical) << "draw " << drawn << ", buff " << points * 1000;
    }
}

TEST_F(HitResolution, ElementThenDefenceButNeverBelowOne) {
    BattleAttackInfo strong = Attack(100);
    strong.Element = Element::Blue;
    // The defence of 200 exceeds the strengthened damage, and the result is held at 1 instead of
    // going to 0 or turning into a heal.
    ResolveHit(strong, {&target, Element::Red, 200}, true, rules);
    EXPECT_EQ(strong.Damage, 1);
    EXPECT_TRUE(strong.Has(AttackAddition::StrongElement));

    BattleAttackInfo weak = Attack(100);
    weak.Element = Element::Red;
    ResolveHit(weak, {&target, Element::Blue, 10}, true, rules);
    // The weak element halves first and defence follows: 100 / 2 - 10 = 40. Defence first would
    // give 45.
    EXPECT_EQ(weak.Damage, 40);
    EXPECT_TRUE(weak.Has(AttackAddition::WeakElement));

    // The floor of 1 is for attacks that had damage to begin with; 0 stays 0 and gains no flags.
    BattleAttackInfo zero = Attack(0);
    ResolveHit(zero, {&target, Element::Red, 200}, false, rules);
    EXPECT_EQ(zero.Damage, 0);
    EXPECT_EQ(zero.Addition, AttackAddition::None);

    BattleAttackInfo pierce = Attack(100);
    pierce.SetTrueDamage(true);
    ResolveHit(pierce, {&target, Element::Red, 200}, true, rules);
    EXPECT_EQ(pierce.Damage, 100) << "true damage skips element and defence";
}

TEST_F(HitResolution, AZombieIsHurtByHealsAndAnInstantDeathTakesItAll) {
    Testing::UseMasters(R"(
BuffMaster:
  columns: [Kind, Category, Affect, Timing]
  rows: [[Zombie, Debuff, 0, Always], [Breaker, Debuff, 262144, Always]])");
    const auto settings = std::make_shared<BuffSetting>(
        std::vector<BuffSetting::DefSets>{{BuffCategory::Debuff, std::make_shared<SeveralBuffSetting>()}},
        std::vector<std::shared_ptr<SeveralBuffSetting>>());
    settings->Ready();
    const auto add = [this](BuffKind kind) {
        BuffInfo info;
        info.Kind = kind;
        info.SetEfficacy(-1);
        info.SetTurn(3);
        target.Buff->AddBuff(info, BuffValueKind::Auto);
    };
    add(BuffKind::Zombie);
    // Negative damage is a heal, and Zombie flips its sign. The hit then counts as true damage, so
    // the defence of 50 is not taken off the 300.
    BattleAttackInfo heal = Attack(-300);
    ResolveHit(heal, {&target, Element::Red, 50}, false, rules);
    EXPECT_EQ(heal.Damage, 300) << "an inverted heal skips defence";
    EXPECT_TRUE(heal.Has(AttackAddition::Inverted));
    EXPECT_TRUE(heal.TrueDamage());

    // Zombie is still on the target. With Breaker beside it, the inverted heal is worth all the
    // target's hit points: 800, still full because the first ResolveHit did not subtract anything.
    add(BuffKind::Breaker);
    BattleAttackInfo again = Attack(-300);
    ResolveHit(again, {&target, Element::Red, 50}, false, rules);
    EXPECT_EQ(again.Damage, 800);
    EXPECT_TRUE(again.Has(AttackAddition::Death));
}

TEST_F(HitResolution, HealsOnTheDeadNeedRebirth) {
    target.HP->set(0);
    // On a target at 0 a plain heal is cut to 0. The Rebirth flag lets the same -500 through
    // unchanged.
    BattleAttackInfo heal = Attack(-500);
    ResolveHit(heal, {&target, Element::Red, 0}, false, rules);
    EXPECT_EQ(heal.Damage, 0);
    BattleAttackInfo rebirth = Attack(-500);
    rebirth.Add(AttackAddition::Rebirth);
    ResolveHit(rebirth, {&target, Element::Red, 0}, false, rules);
    EXPECT_EQ(rebirth.Damage, -500);
}

} // namespace
} // namespace Tamsel::Battle
