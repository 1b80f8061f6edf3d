#pragma once

#include "engine/reflect/Enum.h"

namespace Tamsel::Battle::Puzzle {

/// Where a panel stands in its life on the board. Several members are never set by the battle, but animator hooks may.
ENUM(PanelStatus, int32_t, None, Dissable, AutoGenerate, Generate, WaitFalling, Falling, Idle, Selected, Chain,
     Caughting, Landing, DropOut, Erasing, Erase, Begin, Delay, ATTAct, Exploding, Ornament);

/// How a panel came onto the board.
ENUM(PanelGenerateType, int32_t, Begin, Auto, Create);

} // namespace Tamsel::Battle::Puzzle
