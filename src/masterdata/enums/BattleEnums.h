#pragma once

// Every family of the battle's enumerations. Code includes the family that it uses, so that a change to one
// rebuilds only its users.

#include "masterdata/enums/AbilityEnums.h"
#include "masterdata/enums/AttackEnums.h"
#include "masterdata/enums/BattleOutcomeEnums.h"
#include "masterdata/enums/BuffEnums.h"
#include "masterdata/enums/PanelEnums.h"
