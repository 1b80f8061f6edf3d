/*
 * Builds enemies from their master rows, loads their display and AI, and runs the AI of a wave.
 * The Create that takes an id picks the form and binds its rows through SetForm before the second
 * Create starts the loads, because both paths depend on the monster id. Callbacks fill Prefab and
 * AI later, so an enemy exists before it can be shown or act. GoNextMode moves only the rows; the
 * second Create has to run again to load the new form's resources.
 */
#include "battle/combat/enemy/EnemyMonster.h"

#include "battle/combat/ai/EnemyAISequenceCtrl.h"
#include "battle/core/score/ScoreCtrl.h"
#include "battle/presentation/enemy/EnemyDisplay.h"
#include "masterdata/managers/EnemyMasterManager.h"

#include "battle/core/manager/BattleManager.h"
#include "battle/core/score/BattleScore.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/managers/MasterDataManager.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Tamsel::Battle::Combat {

std::shared_ptr<EnemyMonster> EnemyMonster::Create(int enemyId, const EnemySyncInfo* sync) {
    std::shared_ptr<const ExEnemyMaster> form = MasterDataManager::Instance().EnemyMaster()[enemyId];
    if (!form) {
        throw std::out_of_range(fmt::format("EnemyMonster.Create: the enemy id [{}] has no enemy row", enemyId));
    }
    if (sync != nullptr) {
        // A mode that is none of the enemy's forms keeps the entry form.
        if (std::shared_ptr<const ExEnemyMaster> synced = form->Find(sync->Mode)) {
            form = std::move(synced);
        }
    }
    auto enemy = std::make_shared<EnemyMonster>();
    // Outside a running battle there is no score to number the enemy, and UniqueID stays 0.
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager && manager->Score()) {
        enemy->UniqueID = manager->Score()->NextEnemyUniqueID();
    }
    enemy->SetForm(std::move(form));
    return Create(enemy);
}

// Serves a new enemy and one that has changed form alike, since everything is taken from the
// current Master. With no Master left, the paths are asked for with monster id -1.
std::shared_ptr<EnemyMonster> EnemyMonster::Create(std::shared_ptr<EnemyMonster> enemy) {
    // Cleared before the load starts, so that Ready does not report the previous form's display as
    // the new one.
    enemy->Prefab = nullptr;
    enemy->_radeBossStatus = enemy->Master ? enemy->Master->RageStatus() : nullptr;
    const int monsterId = enemy->Master ? enemy->Master->MonsterId : -1;
    // The enemy holds both loaders, so their callbacks refer to it weakly; a pending load must not
    // keep a dropped enemy alive.
    const std::weak_ptr<EnemyMonster> weak = enemy;
    enemy->_prefab.Load(EnemyMasterManager::GetSpinePath(monsterId), [weak](const Ref<Node>& prefab) {
        const std::shared_ptr<EnemyMonster> owner = weak.lock();
        if (!owner || !prefab) {
            return;
        }
        owner->Prefab = prefab->GetOrAddComponent<Presentation::EnemyDisplay>();
    });
    const std::string aiPath = EnemyMasterManager::GetAIPath(monsterId);
    enemy->_ai.Load(aiPath, [weak, aiPath](const std::shared_ptr<TextAsset>& text) {
        const std::shared_ptr<EnemyMonster> owner = weak.lock();
        if (!owner || !text) {
            return;
        }
        // A controller that was there before is replaced, not disposed.
        auto ai = std::make_shared<EnemyAISequenceCtrl>(owner);
        // The text is set before the controller is published in AI, so ActionAI cannot pick up one
        // without its graph.
        ai->SetSerializable(text->Text(), aiPath);
        owner->AI = std::move(ai);
    });
    return enemy;
}

// The AI is disposed while its text is still loaded, and the resources go afterwards.
void EnemyMonster::UnloadRes(const std::shared_ptr<EnemyMonster>& enemy) {
    if (!enemy) {
        return;
    }
    if (enemy->AI) {
        enemy->AI->Dispose();
    }
    enemy->_ai.Unload();
    enemy->_prefab.Unload();
}

// The form must not be null. Master is already replaced when the missing monster row throws, so
// the enemy is not usable after a failure.
void EnemyMonster::SetForm(std::shared_ptr<const ExEnemyMaster> form) {
    Master = std::move(form);
    const auto& enemies = MasterManager::Current().EnemyItem;
    Monster = enemies ? enemies->GetMonster(Master->MonsterId) : nullptr;
    if (!Monster) {
        throw std::out_of_range(fmt::format("EnemyMonster.Create: the monster id [{}] of the enemy id [{}] has no "
                                            "monster row",
                                            Master->MonsterId, Master->EnemyId));
    }
}

Tamsel::Element EnemyMonster::Element() const {
    return Master ? Master->Element : Tamsel::Element::None;
}

std::shared_ptr<UnitScore> EnemyMonster::Score() const {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!manager || !manager->Score()) {
        return nullptr;
    }
    return manager->Score()->GetUnitScore(this);
}

// BreakGain is a percentage on top of the normal gain: 50 gives (50 + 100) / 100 = 1.5. The cast
// comes before the division to keep the fraction.
float EnemyMonster::BlakeGain() const {
    return _radeBossStatus ? static_cast<float>(_radeBossStatus->BreakGain + 100) / 100 : 1.0f;
}

// After the last form Master is null, so the basic values fall to 0 and the element to None, while
// Monster stays and Name still answers. A form without a monster row also keeps the old Monster
// instead of throwing as SetForm does.
std::shared_ptr<const ExEnemyMaster> EnemyMonster::GoNextMode() {
    std::shared_ptr<const ExEnemyMaster> previous = Master;
    Master = previous ? previous->Next : nullptr;
    if (Master) {
        const auto& enemies = MasterManager::Current().EnemyItem;
        if (Row<RefMonsterMaster> monster = enemies ? enemies->GetMonster(Master->MonsterId) : nullptr) {
            Monster = std::move(monster);
        }
    }
    return previous;
}

std::shared_ptr<EnemyMonster> EnemyGroup::operator[](int index) const {
    return index < 0 || index >= Count() ? nullptr : _enemys[static_cast<size_t>(index)];
}

Routine EnemyGroup::ActionAI(bool roundStart) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const std::shared_ptr<BattleScore> score = manager ? manager->Score() : nullptr;
    for (int i = 0; i < Count(); ++i) {
        const std::shared_ptr<EnemyMonster> enemy = (*this)[i];
        const std::shared_ptr<EnemyScore> enemyScore = score ? score->GetScore(enemy) : nullptr;
        // An enemy that has no score yet counts as alive.
        if (!enemy || (enemyScore && enemyScore->IsDeath())) {
            continue;
        }
        const std::shared_ptr<EnemyAISequenceCtrl> ai = enemy->AI;
        if (!ai) {
            continue;
        }
        // A false answer means nothing was started, so there is nothing to wait for. The wait
        // holds its own reference to the controller, which survives a replacement of the enemy's
        // AI in the meantime.
        if (roundStart ? ai->PlayBeginRound() : ai->Play()) {
            co_await Until([ai] { return !ai->Playing(); });
        }
    }
}

int EnemyGroup::IndexOf(const std::shared_ptr<EnemyMonster>& enemy) const {
    const auto found = std::ranges::find(_enemys, enemy);
    return found == _enemys.end() ? -1 : static_cast<int>(found - _enemys.begin());
}

// Enemies made outside a battle share the id 0; the first in group order is then the answer.
std::shared_ptr<EnemyMonster> EnemyGroup::FindFromUniqueID(int uniqueId) const {
    for (const std::shared_ptr<EnemyMonster>& enemy : _enemys) {
        if (enemy->UniqueID == uniqueId) {
            return enemy;
        }
    }
    return nullptr;
}

} // namespace Tamsel::Battle::Combat
