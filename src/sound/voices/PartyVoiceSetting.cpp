/*
 * Loads the asset that pairs occasions with cue names and searches it in order, so that the first
 * entry for an occasion wins over later ones.
 */
#include "sound/voices/PartyVoiceSetting.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(PartyVoiceSetting) {
    FIELDS(_infos);
}

std::shared_ptr<const PartyVoiceSetting> PartyVoiceSetting::Load() {
    return Resources::Load<PartyVoiceSetting>("Settings/PartyVoiceSetting");
}

std::optional<std::string> PartyVoiceSetting::GetCueName(PartyVoiceId id) const {
    const auto found = std::ranges::find(_infos, id, &PartyVoiceInfo::Id);
    return found == _infos.end() ? std::nullopt : std::optional(found->CueName);
}

} // namespace Tamsel
