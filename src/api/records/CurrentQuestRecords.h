#pragma once

#include "engine/reflect/Record.h"

namespace Tamsel {

/// The player's current quest; answer of "api/quest/currentquest".
struct UserCurrentQuestDataResponse {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;

    RECORD(UserCurrentQuestDataResponse, GroupId, StageId, QuestId);
};

} // namespace Tamsel
