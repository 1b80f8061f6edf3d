/*
 * Turns the loaded rows into lookups: the modes of one enemy become a linked chain, and each
 * monster gets a pack of its attacks with the skills bound to them. OnLoaded has to run first,
 * since the getters here read only the map that it fills.
 */
#include "masterdata/enemy/EnemyMasterItem.h"

#include "engine/reflect/Describe.h"
#include "masterdata/table/RowSearch.h"

#include <fmt/core.h>

#include <stdexcept>
#include <unordered_map>

namespace Tamsel {

void EnemyMasterItem::OnLoaded() {
    ChainModes();
    IndexMonsters();
}

void EnemyMasterItem::ChainModes() {
    std::unordered_map<int, ExEnemyMaster*> lastModes;
    lastModes.reserve(EnemyMaster.size());
    Enemys.reserve(EnemyMaster.size());
    for (const auto& mode : EnemyMaster) {
        // The exchange makes this mode the last one and yields the one before it, so Add starts at
        // the chain's end and walks no links. Rows A1, A2, A3 of one enemy give A1 to A2 to A3, in
        // table order.
        if (ExEnemyMaster* previous = std::exchange(lastModes[mode->EnemyId], mode.get())) {
            previous->Add(mode);
        } else {
            // Only an enemy's first row lands here; later modes are reached through Next.
            Enemys[mode->EnemyId] = mode;
        }
    }
}

void EnemyMasterItem::IndexMonsters() {
    Monsters.reserve(MonsterMaster.size());
    for (const auto& monster : MonsterMaster) {
        if (!Monsters.emplace(monster->MonsterId, MonsterMasterPack{monster, {}}).second) {
            ThrowDuplicateKey(typeid(*monster), monster->MonsterId);
        }
    }
    // Attacks need their monster's pack, and the binds below need the attacks, so the three loops
    // keep this order.
    for (const auto& attack : MonsterAttackMaster) {
        if (!PackOf(attack->MonsterId).Attack.emplace(attack->AtkName, MonsterAttackMasterPack{attack, {}}).second) {
            ThrowDuplicateKey(typeid(*attack), attack->AtkName);
        }
    }
    for (const auto& bind : MonsterAttackBindMaster) {
        auto& attacks = PackOf(bind->MonsterId).Attack;
        auto attack = attacks.find(bind->AtkName);
        if (attack == attacks.end()) {
            throw std::out_of_range(fmt::format("monster {} has no attack {}", bind->MonsterId, bind->AtkName));
        }
        attack.value().AttackBind.push_back(bind);
    }
}

EnemyMasterItem::MonsterMasterPack& EnemyMasterItem::PackOf(int monsterId) {
    auto found = Monsters.find(monsterId);
    if (found == Monsters.end()) {
        throw std::out_of_range(fmt::format("there is no monster {}", monsterId));
    }
    return found.value();
}

std::shared_ptr<const EnemyMasterItem::MonsterMasterPack> EnemyMasterItem::GetMonsterPackage(int monsterId) const {
    return Share(EntryAt(Monsters, monsterId));
}

Row<RefMonsterMaster> EnemyMasterItem::GetMonster(int monsterId) const {
    // An unknown id gives null here, where PackOf throws.
    const MonsterMasterPack* pack = EntryAt(Monsters, monsterId);
    return pack ? pack->Master : nullptr;
}

DESCRIBE_RECORD(EnemyMasterItem);

} // namespace Tamsel
