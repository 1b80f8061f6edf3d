#include "battle/puzzle/panel/PanelOrnament.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PanelOrnament) {
    // The board makes one for each fixed cell of its terrain.
    type.AddedByCode();
}
DESCRIBE(PanelColorSwitch) {}

} // namespace Tamsel::Battle::Puzzle
