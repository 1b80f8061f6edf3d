#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/shop/StoreRows.h"

#include <memory>
#include <string>

namespace Tamsel {

/// What the game's server adds to a product of the platform's store.
struct ExtraProductInfo {
    std::shared_ptr<Tamsel::StoreItemMaster> StoreItemMaster;
    Engine::Nullable<std::string> Name;
    Engine::Nullable<std::string> Caption;
    int RemainNum = 0; ///< Purchases left.
    int64_t RemainTime = 0;

    RECORD(ExtraProductInfo, StoreItemMaster, Name, Caption, RemainNum, RemainTime);
};

} // namespace Tamsel
