#pragma once

#include "Prelude.h"

namespace Tamsel {

// Held by pointer and named in signatures; api/records/CurrentQuestRecords.h has it.
struct UserCurrentQuestDataResponse;

/// The player's choices and small marks that survive a restart. The server never sees them.
struct CacheData {
    int SelectedParty = 0;
    bool BtlSkipConfirm = false;  ///< Skip a turn without being asked.
    bool BtlSkillConfirm = false; ///< Fire a skill without being asked.
    bool NormalBattleAccel = false;
    bool NormalBattleAuto = false;
    std::vector<std::string> DispTutorials;
    std::vector<std::string> EventDirectionProgress; ///< "group_stage_quest", one for each event.
    bool FinishedTutorial = false;

    std::optional<UserCurrentQuestDataResponse> GetProgress(int eventId) const;
    void SaveProgress(const UserCurrentQuestDataResponse& progress);

    RECORD(CacheData, SelectedParty, BtlSkipConfirm, BtlSkillConfirm, NormalBattleAccel, NormalBattleAuto,
           DispTutorials, EventDirectionProgress, FinishedTutorial);
};

/// What outlives a reload of the player's data, but not the application.
struct TempData {
    /// The current quest before the last cleared one replaced it.
    std::shared_ptr<UserCurrentQuestDataResponse> BeforeNewQuest;

    /// The result screen may offer to follow the support character's player.
    bool DispResultFollowWindow = true;

    /// The emblem in the header.
    int EmblemId = 0;
};

} // namespace Tamsel
