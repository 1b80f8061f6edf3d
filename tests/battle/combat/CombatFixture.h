/*
 * Sets up a small battle for the combat tests: masters parsed from text, a party built from plain
 * numbers and, on request, a wave of enemies. Ready makes the battle node and its manager, applies
 * the party and then opens the score on it; Wave adds enemies to the manager and to the score side
 * by side. The accessors read through that manager, so Ready comes first, then Wave, then lookups
 * of enemies.
 */
#pragma once

#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/ScoreCtrl.h"
#include "support/EngineTest.h"
#include "support/Masters.h"
#include "util/random/RandomManager.h"

#include <gtest/gtest.h>

namespace Tamsel::Battle::Combat::Testing {

/// What the start parameters would say of one member.
struct MemberStats {
    int Atk = 1000;
    int Heal = 100;
    int Hp = 1000;
    // 0 or less leaves the choice to StatsInfo, which answers 10 plus the slot: 10 for the first
    // member, 11 for the second.
    int CharacterId = 0;
};

class StatsInfo final : public Party::IPartyMemberInfo {
public:
    StatsInfo(MemberStats stats, int index) : _stats(stats), _index(index) {}
    int CharacterId() const override { return _stats.CharacterId > 0 ? _stats.CharacterId : 10 + _index; }
    int InPartyIndex() const override { return _index; }
    int Level() const override { return 1; }
    int LimitLevel() const override { return 0; }
    int TurnNum() const override { return 1; }
    uint8_t DressId() const override { return 0; }
    std::shared_ptr<const std::vector<std::shared_ptr<Party::IHaveAbility>>> Abilitys() const override {
        // Party data brings no abilities; a test that wants some fills a controller and hands it
        // to the member.
        return nullptr;
    }
    int MHp() const override { return _stats.Hp; }
    int Atk() const override { return _stats.Atk; }
    int Def() const override { return 0; }
    int Heal() const override { return _stats.Heal; }
    int CriticalRatio() const override { return 0; }
    int CriticalScale() const override { return 100; }
    int SkillID() const override { return 0; }

private:
    MemberStats _stats;
    int _index;
};

/// A battle state with a party and, when asked, a wave of enemies from rows given in the test.
class CombatTest : public ::Testing::EngineTest {
protected:
    /// Enemy ids 1 to 3 have 1000, 1500 and 3,000,000 HP and no defence.
    static constexpr const char* EnemyRows = R"(
EnemyMaster:
  columns: [EnemyId, ModeId, MonsterId, Element, Hp, Attack, DamageCut]
  rows: [[1, 1, 1, None, 1000, 100, 0], [2, 1, 1, None, 1500, 100, 0], [3, 1, 1, None, 3000000, 100, 0]]
MonsterMaster: {MonsterId: 1, Name: Slime}
)";

    void Ready(std::vector<MemberStats> members, std::string_view masters = EnemyRows) {
        ::Testing::UseMasters(masters);
        // A fixed seed, so that random draws repeat from run to run.
        RandomManager::Instance()->Init(7);
        battle = Engine::Node::Create("Battle");
        manager = battle->AddComponent<BattleManager>();
        std::vector<Party::PartyMemberInfoPtr> infos;
        for (size_t i = 0; i < members.size(); ++i) {
            infos.push_back(std::make_shared<StatsInfo>(members[i], static_cast<int>(i)));
        }
        ASSERT_TRUE(manager->Party()->ApplyParty(infos));
        // The score takes the party as it stands, so this has to follow ApplyParty.
        manager->Score()->Init(*manager->Party());
    }

    /// Adds enemies of these ids to the wave, in order.
    void Wave(std::vector<int> enemyIds) {
        for (const int id : enemyIds) {
            const std::shared_ptr<EnemyMonster> enemy = EnemyMonster::Create(id);
            // Read before the enemy joins, so positions run 0, 1, 2 in the order of the ids and
            // agree with the index Enemy takes.
            enemy->Position = manager->Enemys()->Count();
            manager->Enemys()->AddEnemy(enemy);
            manager->Score()->EnemysScore().AddEnemy(enemy);
        }
        // Once, after the last enemy is in the score, so the target is chosen with the whole wave
        // known.
        manager->Score()->EnemysScore().ResetTarget();
    }

    std::shared_ptr<Party::PartyMember> Member(int slot) const { return (*manager->Party())[slot]; }
    std::shared_ptr<EnemyMonster> Enemy(int index) const { return (*manager->Enemys())[index]; }
    std::shared_ptr<MemberScore> ScoreOf(int slot) const { return manager->Score()->GetScore(Member(slot)); }
    int HpOf(const std::shared_ptr<EnemyMonster>& enemy) const {
        return manager->Score()->GetScore(enemy)->HP->Value();
    }

    Engine::Ref<Engine::Node> battle;
    Engine::Ref<BattleManager> manager;
};

} // namespace Tamsel::Battle::Combat::Testing
