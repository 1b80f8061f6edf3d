/*
 * Plain records that carry the steps of missions and their rewards, each naming its fields to the
 * engine's reflection.
 */
#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/MissionEnumsFwd.h"
#include "masterdata/item/ItemID.h"

#include <memory>
#include <vector>

namespace Tamsel {

/// A step of a mission with its rewards.
struct MissionDto {
    Tamsel::MissionType MissionType{};
    int MissionId = 0;
    int MissionGroupId = 0;
    int OrderId = 0;
    std::shared_ptr<ItemDetails> RewardItems;

    RECORD(MissionDto, MissionType, MissionId, MissionGroupId, OrderId, RewardItems);
};

// The list is nullable, so a missing list can be told from an empty one.
struct MissionDtos {
    Engine::Nullable<std::vector<MissionDto>> MissionDtoList;

    RECORD(MissionDtos, MissionDtoList);
};

} // namespace Tamsel
