#pragma once

#include "ui/icons/characters/UICharaIconBase.h"

namespace Tamsel {

struct PlayerCharacterMaster;

/// A character of the tables as if the player had raised it a little. The gallery has no player, so nobody owns it
/// and it has no combat power.
CharacterPack SampleCharacter(const PlayerCharacterMaster& row);

} // namespace Tamsel
