#pragma once

#include "pilot/screen/Target.h"

#include <vector>

namespace Tamsel::Battle::Puzzle {
class PanelBase;
class PuzzleBoard;
class PuzzleLaneCtrl;
} // namespace Tamsel::Battle::Puzzle

// What the board's targets share: where a cell lies on the screen, and how far a group of one colour reaches.
namespace Tamsel::Pilot {

/// The middle of the board's cell, where a finger touches it. The spot is the board's, which takes the touch whichever
/// panel lies there. Nothing while the battle has no board camera.
std::optional<Spot> BoardCellSpot(const Battle::Puzzle::PuzzleBoard& board, int column, int row);

/// How many panels of the colour of the panel at `start` it reaches through touching panels that `joins` accepts,
/// itself included; marks them all as seen.
int GroupSize(const Battle::Puzzle::PuzzleLaneCtrl& lane, int start, std::vector<bool>& seen,
              bool (*joins)(const Battle::Puzzle::PanelBase& panel));

} // namespace Tamsel::Pilot
