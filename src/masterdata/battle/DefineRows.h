#pragma once

#include "engine/reflect/Record.h"

#include <string>

namespace Tamsel {

/// A number that the menus ask for by name.
struct HomeNumberUIMaster {
    std::string Key;
    int Value = 0;

    RECORD(HomeNumberUIMaster, Key, Value);
};

/// How much one stat or ability level counts towards combat power, in hundredths.
struct HomeTotalCombatRateMaster {
    uint8_t Key = 0; ///< A TotalCombat::Status.
    int Value = 0;

    RECORD(HomeTotalCombatRateMaster, Key, Value);
};

} // namespace Tamsel
