#pragma once

#include "api/records/MissionRecords.h"
#include "masterdata/enums/MissionEnumsFwd.h"
#include "masterdata/home/MissionRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel::Server {

class Call;
class Player;

/// One mission step whose reward has been received; a daily one only for the day on which it was.
struct ReceivedMission {
    int missionId = 0;
    int missionGroupId = 0;
    int orderId = 0;
    int64_t day = 0;

    RECORD(ReceivedMission, missionId, missionGroupId, orderId, day);
};

struct MissionHistory {
    std::vector<ReceivedMission> received;

    RECORD(MissionHistory, received);
};

/// The caller's missions as the tables and the player's records make them: each series shows its first step whose
/// reward is still to be had, or its last one once all are had. It counts cleared quests, of all maps or of one, a
/// quest's clear, logins, today's login and the player's rank; a step of another kind stays at 0.
class MissionBoard {
public:
    explicit MissionBoard(Call& call);

    /// The steps of the regular lists (1 to 4), or of one event's.
    std::vector<MissionUserResponse> Regular() const;
    std::vector<MissionUserResponse> OfEvent(int eventId) const;
    /// The steps of one regular list.
    std::vector<MissionUserResponse> OfType(RegularMissionType type) const;

    /// The list that the mission id belongs to.
    std::vector<MissionUserResponse> ListOf(int missionId) const;

    /// Pays the step's rewards and marks them had; refuses a step that is not shown, not cleared or already had.
    MissionRewardResponse Receive(const MissionRequest& request);
    /// Pays every shown step of the list that is cleared and not had; refuses when there is none.
    MissionRewardResponse ReceiveAll(int missionId);

    /// A regular step is cleared and its reward not had.
    bool HasRegularReward() const;

    static bool IsRegular(int missionId);

private:
    std::vector<MissionUserResponse> Shown(const std::function<bool(int)>& inList) const;
    MissionUserResponse Describe(const RegularMissionInfoMaster& step) const;
    int Counted(const RegularMissionInfoMaster& step, int target) const;
    int LimitOf(const RegularMissionInfoMaster& step) const;
    bool IsReceived(const RegularMissionInfoMaster& step) const;
    void Pay(const RegularMissionInfoMaster& step, Player& player, MissionRewardResponse& answer);
    int64_t Today() const;

    Call& _call;
};

} // namespace Tamsel::Server
