#pragma once

#include "api/records/QuestRecords.h"

namespace Tamsel {
struct RefQuestMaster;
struct SupportCharacterMaster;
} // namespace Tamsel

namespace Tamsel::Server {

class Call;

/// One of the caller's characters as it fights: with its equipment's stats and ability.
PartyMemberData FighterOf(Call& call, int characterId);

/// A supporter who belongs to no player.
PartyMemberData FighterOf(Call& call, const SupportCharacterMaster& supporter);

/// Who enters a quest: its fixed party, or else the caller's, with the chosen supporter in the last place.
std::vector<PartyMemberData> AssembleParty(Call& call, const RefQuestMaster& quest, const QuestStartRequest& request);

} // namespace Tamsel::Server
