#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/dto/BattleDtos.h"
#include "masterdata/enums/ItemCategoryFwd.h"

#include <memory>

namespace Tamsel {

/// One drop of the quest start answer.
struct Dropper {
    std::shared_ptr<EnemyDto> Enemy;
    int EnemyId = 0;
    Tamsel::ItemCategory ItemCategory{};
    int ItemId = 0;
    int Count = 0;
    int ChestId = 0;

    RECORD(Dropper, Enemy, EnemyId, ItemCategory, ItemId, Count, ChestId);
};

} // namespace Tamsel
