/*
 * Tests the two condition pairs of a home voice line against a character's level or proficiency,
 * and opens the line only when both pass.
 */
#include "userdata/models/HomeVoiceMasterEx.h"

#include "userdata/models/PossessionCharacter.h"
#include "util/extensions/StringEx.h"

namespace Tamsel {

bool HomeVoiceUnlockConditionEx::IsUnlocked(HomeVoiceUnlockCondition condition, std::string_view value,
                                            const PossessionCharacter& character) {
    const int needed = StringEx::ToInt(value);
    switch (condition) {
    case HomeVoiceUnlockCondition::CharacterLevel:
        // With the value "10", level 9 fails and level 10 passes; "0" fails at every level,
        // because the first test rejects it.
        return needed >= 1 && character.Level() >= needed;
    case HomeVoiceUnlockCondition::ProficiencyLevel:
        return needed >= 1 && character.Proficiency()->Level() >= needed;
    default:
        // A condition of another type asks for nothing, whatever its value.
        return true;
    }
}

bool HomeVoiceMasterEx::IsUnlocked(const HomeVoiceMaster& voice, const PossessionCharacter& character) {
    return HomeVoiceUnlockConditionEx::IsUnlocked(voice.ConditionType1, voice.ConditionValue1, character) &&
           HomeVoiceUnlockConditionEx::IsUnlocked(voice.ConditionType2, voice.ConditionValue2, character);
}

} // namespace Tamsel
