#include "battle/puzzle/panel/PanelOrnament.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PanelOrnament) {}
DESCRIBE(PanelColorSwitch) {}

} // namespace Tamsel::Battle::Puzzle
