#pragma once

#include "Prelude.h"
#include "battle/core/units/BattleUnit.h"
#include "battle/presentation/util/BtlAssetBundleResourceCtrl.h"
#include "engine/assets/TextAsset.h"
#include "masterdata/enemy/EnemyRows.h"
#include "masterdata/table/Rows.h"

#include <memory>
#include <vector>

namespace Tamsel::Battle {
struct EnemySyncInfo;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Presentation {
class EnemyDisplay;
} // namespace Tamsel::Battle::Presentation

namespace Tamsel::Battle::Combat {

class EnemyAISequenceCtrl;

/// An enemy of the battle. Its numbers come from the enemy row of its current form; its forms are the rows of one
/// enemy id, chained from the entry form on. Enemies are compared by identity.
class EnemyMonster final : public BattleUnit {
public:
    /// The entry form of the enemy id, or in a multiplayer battle the form that the server names. Throws, naming the
    /// id, when the enemy id or its form's monster has no row.
    static std::shared_ptr<EnemyMonster> Create(int enemyId, const EnemySyncInfo* sync = nullptr);

    /// Starts loading the display template and the AI text of the enemy's current form, and answers the same enemy
    /// at once; Ready turns true when the template has arrived.
    static std::shared_ptr<EnemyMonster> Create(std::shared_ptr<EnemyMonster> enemy);

    /// Disposes the AI and releases both resources. AI and Prefab keep their references.
    static void UnloadRes(const std::shared_ptr<EnemyMonster>& enemy);

    /// The battle's next enemy id: never reused.
    int UniqueID = 0;

    /// The slot in the wave formation, set by the battle flow.
    int Position = 0;

    /// The display on the loaded template, added when the template has none; none until it arrives, and again while
    /// a new form loads.
    Ref<Presentation::EnemyDisplay> Prefab;

    /// The behaviour graph; none until the AI text has arrived.
    std::shared_ptr<EnemyAISequenceCtrl> AI;

    std::shared_ptr<const ExEnemyMaster> Master;
    Row<RefMonsterMaster> Monster;

    bool IsPlayerSide() const override { return false; }
    Tamsel::Element Element() const override;
    std::shared_ptr<UnitScore> Score() const override;
    int BasicMHp() const override { return Master ? Master->Hp : 0; }
    int BasicAtk() const override { return Master ? Master->Attack : 0; }
    int BasicDef() const override { return Master ? Master->DamageCut : 0; }
    int BasicHeal() const override { return Master ? Master->Heal : 0; }
    int PositionScore() const override { return Position; }

    int EnemyId() const { return Master ? Master->EnemyId : -1; }
    int MonsterId() const { return Master ? Master->MonsterId : -1; }
    uint8_t Mode() const { return Master ? Master->ModeId : 0; }
    std::string Name() const { return Monster ? Monster->Name : std::string(); }
    uint8_t Size() const { return Monster ? Monster->Size : 0; }
    float DamagedCut() const { return Master ? static_cast<float>(Master->DamageCut) : 0; }

    /// The forms left, the current one included.
    int RemainLife() const { return Master ? Master->Remain() : 0; }

    bool Ready() const { return static_cast<bool>(Prefab); }

    /// Both loads of the current form have finished, whether or not anything arrived.
    bool LoadFinished() const { return _prefab.IsLoaded() && _ai.IsLoaded(); }
    bool EnableRageGauge() const { return _radeBossStatus != nullptr; }
    float BlakeGain() const;

    /// Moves to the next form and answers the one that was current.
    std::shared_ptr<const ExEnemyMaster> GoNextMode();

private:
    void SetForm(std::shared_ptr<const ExEnemyMaster> form);

    std::shared_ptr<const RaidBossSettingMaster> _radeBossStatus;
    Presentation::BtlAssetBundleResourceCtrl<TextAsset> _ai;
    Presentation::BtlAssetBundleResourceCtrl<Node> _prefab;
};

/// The enemies of the current wave, in the order of the wave's rows.
class EnemyGroup : public Trackable {
public:
    void AddEnemy(std::shared_ptr<EnemyMonster> enemy) { _enemys.push_back(std::move(enemy)); }
    void Clear() { _enemys.clear(); }
    int Count() const { return static_cast<int>(_enemys.size()); }

    /// Null outside the list.
    std::shared_ptr<EnemyMonster> operator[](int index) const;
    std::shared_ptr<EnemyMonster> FindFromUniqueID(int uniqueId) const;

    /// -1 for an enemy that is not in the group.
    int IndexOf(const std::shared_ptr<EnemyMonster>& enemy) const;

    /// The enemies as they are when asked.
    const std::vector<std::shared_ptr<EnemyMonster>>& GetMonsters() const { return _enemys; }

    /// Runs the AI of each live enemy in group order, each run to its end before the next: the round-start entry, or
    /// the enemy's step in an enemy turn. An enemy without AI or without that entry does nothing.
    Routine ActionAI(bool roundStart);

private:
    std::vector<std::shared_ptr<EnemyMonster>> _enemys;
};

} // namespace Tamsel::Battle::Combat
