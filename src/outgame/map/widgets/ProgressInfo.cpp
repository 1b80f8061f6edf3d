/*
 * Switches three marks by three independent flags, so several can show together and all false
 * hides them all.
 */
#include "outgame/map/widgets/ProgressInfo.h"

#include "util/extensions/ComponentEx.h"

namespace Tamsel::Map {

void ProgressInfo::SetIcons(bool isNew, bool isClear, bool isComplete) const {
    ComponentEx::SetActiveSafe(_newIcon, isNew);
    ComponentEx::SetActiveSafe(_clearIcon, isClear);
    ComponentEx::SetActiveSafe(_completeIcon, isComplete);
}

} // namespace Tamsel::Map
