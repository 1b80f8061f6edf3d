#pragma once

#include "Prelude.h"

namespace Tamsel {

/// The wind of the night sky that the screens on the way to the title show, begun once the sound system is up. The
/// title's own ambience takes its place; until then the player, who has only the sky to look at, has it to hear.
Routine PlayWayToTitleAmbience();

} // namespace Tamsel
