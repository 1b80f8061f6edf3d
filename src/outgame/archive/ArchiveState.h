#pragma once

#include "Prelude.h"
#include "engine/reflect/Enum.h"

namespace Tamsel::Archive {

/// What the archive shows: the stage alone, one of its sections, or one entry of a section.
ENUM(ArchiveState, int32_t, None, Velissa, Character, SpecialIllust, Scenario, Theater, CharacterProfile, ScenarioNote,
     Movie);

/// The section that an archive sign on the stage opens.
ENUM(ArchiveType, int32_t, Character, Scenario, Theater);

/// The two tabs of the character section.
ENUM(CharacterListType, int32_t, Character, Illust);

/// Where the common back button leads from a state. A detail leads to the stage, not to its list; the lists' own back
/// buttons and the profile's lead elsewhere.
ArchiveState BackStateOf(ArchiveState state);

} // namespace Tamsel::Archive
