#pragma once

#include "api/records/MissionRecords.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/item/ItemID.h"

#include <string>
#include <vector>

namespace Tamsel::Missions {

/// A reward of a mission: what, and how many.
struct ItemPack {
    ItemID item;
    int num = 0;
};

/// Where a mission's challenge button leads.
struct MissionChallengeParam {
    MissionJumpType jumpType = MissionJumpType::None;
    std::string jumpParam;
};

/// One row of the missions screen: the server's progress joined with the mission's master rows.
class MissionBoxData {
public:
    /// Empty where the mission has no master row.
    static MissionBoxData SetMissionBoxData(const MissionUserResponse& mission);

    int MissionId() const { return _missionId; }
    int MissionGroupId() const { return _missionGroupId; }
    int OrderId() const { return _orderId; }
    const std::vector<ItemPack>& Items() const { return _itemPack; }
    const std::string& BodyText() const { return _bodyText; }
    int CurrentProgressNum() const { return _currentProgressNum; }
    int TotalProgressNum() const { return _totalProgressNum; }
    int Limit() const { return _limit; }
    MissionJumpType JumpType() const { return _jumpType; }
    const std::string& JumpParam() const { return _jumpParam; }
    bool IsGetReward() const { return _isGetReward; }
    bool IsExtraMission() const { return _isExtraMission; }
    const std::string& ExtraMissionHint() const { return _extraMissionHint; }

    std::string ProgressStr() const;
    float ProgressValue() const;
    bool IsCleared() const { return ProgressValue() >= 1; }

private:
    int _missionId = 0;
    int _missionGroupId = 0;
    int _orderId = 0;
    std::vector<ItemPack> _itemPack;
    std::string _bodyText;
    int _currentProgressNum = 0;
    int _totalProgressNum = 0;
    int _limit = 0;
    MissionJumpType _jumpType = MissionJumpType::None;
    std::string _jumpParam;
    bool _isGetReward = false;
    bool _isExtraMission = false;
    std::string _extraMissionHint;
};

} // namespace Tamsel::Missions
