#pragma once

#include "api/records/QuestRecords.h"

namespace Tamsel::Server {

/// The battle that a player has started and not yet ended. What it may pay is settled at its start.
struct QuestRun {
    /// Empty when there is none.
    std::string startId;
    int questId = 0;
    std::vector<PartyMemberData> party;
    std::vector<Dropper> drops;
    int continues = 0;

    /// How many battles the player has started.
    int serial = 0;

    RECORD(QuestRun, startId, questId, party, drops, continues, serial);
};

} // namespace Tamsel::Server
