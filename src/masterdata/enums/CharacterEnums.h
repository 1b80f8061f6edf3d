#pragma once

// Every family of the characters' enumerations. Code includes the family that it uses, so that a change to one
// rebuilds only its users.

#include "masterdata/enums/CharacterGrowthEnums.h"
#include "masterdata/enums/CharacterLocks.h"
#include "masterdata/enums/CharacterTraits.h"
