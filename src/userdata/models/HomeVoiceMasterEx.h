#pragma once

#include "masterdata/home/HomeRows.h"

namespace Tamsel {

class PossessionCharacter;

namespace HomeVoiceUnlockConditionEx {

/// A level condition never holds unless its value is a number of 1 or more.
bool IsUnlocked(HomeVoiceUnlockCondition condition, std::string_view value, const PossessionCharacter& character);

} // namespace HomeVoiceUnlockConditionEx

namespace HomeVoiceMasterEx {

/// Whether the character meets both conditions of a home line.
bool IsUnlocked(const HomeVoiceMaster& voice, const PossessionCharacter& character);

} // namespace HomeVoiceMasterEx

} // namespace Tamsel
