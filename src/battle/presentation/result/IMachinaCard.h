#pragma once

#include "Prelude.h"

#include <memory>

namespace Tamsel {

struct UserGroupMachina;

/// The card of one of the player's machinas as a battle's result shows it: drawn from the owned record alone, without
/// its skill's tags, and without a record showing that none is set. The party screens' machina card is one.
class IMachinaCard {
public:
    virtual ~IMachinaCard() = default;

    virtual void ShowOwned(std::shared_ptr<const UserGroupMachina> machina) = 0;
};

} // namespace Tamsel
