/*
 * Walks the chain of an enemy's modes, linked through Next, and finds the enemy's raid settings in
 * the current tables.
 */
#include "masterdata/enemy/EnemyRows.h"

#include "masterdata/MasterManager.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {

ExEnemyMaster::~ExEnemyMaster() {
    // Link by link, so that no chain is too long for the stack.
    while (Next && Next.use_count() == 1) {
        // Next->Next is moved out before the old node is released, so that node dies with no
        // successor and its destructor does not recurse. A mode held elsewhere ends the loop.
        Next = std::shared_ptr(std::move(Next->Next));
    }
}

void ExEnemyMaster::Add(std::shared_ptr<ExEnemyMaster> mode) {
    ExEnemyMaster* last = this;
    while (last->Next) {
        last = last->Next.get();
    }
    last->Next = std::move(mode);
}

Row<ExEnemyMaster> ExEnemyMaster::Find(int modeId) const {
    // This mode must already be owned by a shared_ptr, or shared_from_this throws.
    Row<ExEnemyMaster> mode = shared_from_this();
    while (mode && mode->ModeId != modeId) {
        mode = mode->Next;
    }
    return mode;
}

int ExEnemyMaster::Remain() const {
    int count = 0;
    for (const ExEnemyMaster* mode = this; mode; mode = mode->Next.get()) {
        ++count;
    }
    return count;
}

Row<RaidBossSettingMaster> ExEnemyMaster::RageStatus() const {
    const auto enemies = MasterManager::Current().EnemyItem;
    return enemies ? FirstRow(enemies->RaidBossSettingMaster, &RaidBossSettingMaster::EnemyId, EnemyId) : nullptr;
}

} // namespace Tamsel
