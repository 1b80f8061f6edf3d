#pragma once

// Every family of the items' enumerations. Code includes the family that it uses, so that a change to one
// rebuilds only its users.

#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "masterdata/enums/PossessionEnums.h"
