/*
 * Keeps one model for each character the player owns, reachable in list order or by id. Reset
 * replaces the models, while Refresh has the existing ones renew their data, so pointers held
 * elsewhere keep matching the collection.
 */
#include "userdata/models/PossessorCharacter.h"

#include "userdata/UserPossessions.h"
#include "userdata/models/PossessorEquipment.h"

#include <algorithm>

namespace Tamsel {

namespace {

PerRun<std::optional<PossessorCharacter>> instance;

} // namespace

PossessorCharacter& PossessorCharacter::Instance() {
    return *instance ? **instance : instance->emplace();
}

void PossessorCharacter::Dispose() {
    instance->reset();
}

void PossessorCharacter::Reset() {
    _characters.clear();
    _byId.clear();
    // Who wears what is looked up among these characters.
    PossessorEquipment::ForgetWearersIfBuilt();
    // Without a player the list and the map both stay empty, and Find gives null for every id.
    if (const std::shared_ptr<UserPossessions> player = UserPossessions::Current()) {
        for (const int characterId : player->HasCharacters().GetKeys()) {
            _byId[characterId] = _characters.emplace_back(std::make_shared<PossessionCharacter>(characterId));
        }
    }
}

void PossessorCharacter::Refresh() {
    std::ranges::for_each(_characters, &PossessionCharacter::RefreshData);
}

} // namespace Tamsel
