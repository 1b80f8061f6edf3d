#include "battle/puzzle/board/PuzzleBattle.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PuzzleBattle) {}

} // namespace Tamsel::Battle::Puzzle
