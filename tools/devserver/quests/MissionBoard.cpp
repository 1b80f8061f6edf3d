/*
 * Works out which step of each mission series the calling player sees, how far it has come, and
 * pays its reward. Progress is counted afresh from quests, logins and rank each time a list is
 * built; what is recorded here is the rewards received, in MissionHistory, and that record is what
 * moves a series on to its next step. Receive and ReceiveAll judge a claim by the same list that
 * the player is shown, pay through Pay, and then build the list again for the answer.
 */
#include "devserver/quests/MissionBoard.h"

#include "devserver/core/Call.h"
#include "devserver/quests/QuestProgress.h"
#include "devserver/state/LoginHistory.h"
#include "devserver/state/Player.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/home/MissionMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "util/arguments/TamselDefine.h"

#include <cmath>

namespace Tamsel::Server {
namespace {

/// Tables give a period without an end as one that ends in that year.
constexpr int OpenEndYear = 2099;

/// Days turn at the hour of the login bonus, in the server's zone.
int64_t DayOf(const DateTimeOffset& time, const DateTimeOffset& now) {
    // Shifts the clock so that its midnight falls on the turn of the day. If the zone were UTC+9
    // and the turn at 4, the shift would be 5 hours: 18:59 UTC reads as 23:59, and 19:00 UTC as
    // 0:00 of the next day.
    const TimeSpan shift = now.Offset() - TimeSpan::FromHours(TamselDefine::DefaultLoginTime);
    return (time.UtcDateTime() + shift).Date().Ticks();
}

bool IsDaily(const RegularMissionInfoMaster& step) {
    return step.MissionId == static_cast<int>(RegularMissionType::DailyMission);
}

bool SameStep(const RegularMissionInfoMaster& step, int missionId, int missionGroupId, int orderId) {
    return step.MissionId == missionId && step.MissionGroupId == missionGroupId && step.OrderId == orderId;
}

// A step with a total of 0 never counts as cleared.
bool IsCleared(const MissionUserResponse& shown) {
    return shown.TotalNum > 0 && shown.CurrentNum >= shown.TotalNum;
}

} // namespace

MissionBoard::MissionBoard(Call& call) : _call(call) {}

bool MissionBoard::IsRegular(int missionId) {
    return missionId >= static_cast<int>(RegularMissionType::BeginMission) &&
           missionId <= static_cast<int>(RegularMissionType::ExtraMission);
}

std::vector<MissionUserResponse> MissionBoard::Regular() const {
    return Shown(&MissionBoard::IsRegular);
}

std::vector<MissionUserResponse> MissionBoard::OfEvent(int eventId) const {
    // A regular mission's id asked for as an event gives an empty list.
    return Shown([eventId](int missionId) { return missionId == eventId && !IsRegular(missionId); });
}

std::vector<MissionUserResponse> MissionBoard::OfType(RegularMissionType type) const {
    return Shown([type](int missionId) { return missionId == static_cast<int>(type); });
}

// A regular id brings the list of all regular missions, not just its own, so callers still have to
// compare ids.
std::vector<MissionUserResponse> MissionBoard::ListOf(int missionId) const {
    return IsRegular(missionId) ? Regular() : OfEvent(missionId);
}

std::vector<MissionUserResponse> MissionBoard::Shown(const std::function<bool(int)>& inList) const {
    const MissionMasterItem& tables = *_call.Rules().MissionMasterItems;
    std::vector<MissionUserResponse> shown;
    std::vector<std::pair<int, int>> series;
    for (const Row<RegularMissionInfoMaster>& step : tables.RegularMissionInfo) {
        // The first row met of a series stands for the whole of it; `series` remembers the pair so
        // that its later rows are passed over.
        if (!inList(step->MissionId) || std::ranges::count(series, std::pair(step->MissionId, step->MissionGroupId))) {
            continue;
        }
        series.emplace_back(step->MissionId, step->MissionGroupId);
        const Rows<RegularMissionInfoMaster> steps = RowsWhere(tables.RegularMissionInfo, [&](const auto& row) {
            return row.MissionId == step->MissionId && row.MissionGroupId == step->MissionGroupId;
        });
        // Shows the first step not yet received, or the last one when all are: of steps 1, 2, 3
        // with 1 received, step 2. `steps` holds at least the current row, so back() has something
        // to return.
        const auto open = std::ranges::find_if(steps, [&](const auto& row) { return !IsReceived(*row); });
        shown.push_back(Describe(open == steps.end() ? *steps.back() : **open));
    }
    return shown;
}

MissionUserResponse MissionBoard::Describe(const RegularMissionInfoMaster& step) const {
    const MissionMasterItem& tables = *_call.Rules().MissionMasterItems;
    const Row<RegularMissionValueMaster> value = FirstRow(tables.RegularMissionValue, [&](const auto& row) {
        return row.ConditionType == step.ConditionType && row.ConditionId == step.ConditionId;
    });
    MissionUserResponse shown;
    shown.MissionId = step.MissionId;
    shown.MissionGroupId = step.MissionGroupId;
    shown.OrderId = step.OrderId;
    // Palam1 is the count to reach and Palam2 the quest or group that is counted. Without a value
    // row the total is 1 and the target 0.
    shown.TotalNum = value ? value->Palam1 : 1;
    // Capped at the total, so rank 37 towards 30 shows as 30 of 30.
    shown.CurrentNum = std::min(Counted(step, value ? value->Palam2 : 0), shown.TotalNum);
    shown.BaseCount = shown.TotalNum;
    shown.UserCount = shown.CurrentNum;
    shown.RewardGet = IsReceived(step);
    shown.Limit = LimitOf(step);
    return shown;
}

int MissionBoard::Counted(const RegularMissionInfoMaster& step, int target) const {
    const QuestProgress quests(_call);
    const LoginHistory& logins = _call.Mine<LoginHistory>();
    switch (step.ConditionType) {
    case MissionConditionType::QuestClearNum:
        return quests.ClearedCount();
    case MissionConditionType::QuestGroupClearNum:
        return quests.ClearedCount(target);
    case MissionConditionType::QuestIdClearNum:
        return quests.IsCleared(target) ? 1 : 0;
    case MissionConditionType::LoginTotalNum:
        return logins.totalDays;
    case MissionConditionType::LoginTime:
        // Yields 1 only when the last login falls on the same shifted day as now; a player without
        // a login gets 0.
        return logins.last && DayOf(*logins.last, _call.Now()) == Today() ? 1 : 0;
    case MissionConditionType::UserLevelupNum:
        return Player(_call).Rank();
    // Other conditions count nothing, so a step with one of them cannot be cleared.
    default:
        return 0;
    }
}

// Minutes left, rounded up, or -1 for a step without an end.
int MissionBoard::LimitOf(const RegularMissionInfoMaster& step) const {
    const DateTimeOffset now = _call.Now();
    if (IsDaily(step)) {
        // Until the day turns: the next midnight of the shifted clock that DayOf reads.
        const TimeSpan shift = now.Offset() - TimeSpan::FromHours(TamselDefine::DefaultLoginTime);
        // Today() is a midnight of the shifted clock, so taking the shift away again gives the
        // turn in UTC. With a turn at 19:00 UTC, 18:30:30 leaves 29.5 minutes, shown as 30.
        const DateTime turn = DateTime(Today()) + TimeSpan::FromDays(1) - shift;
        return static_cast<int>(std::ceil((turn - DateTime(now.UtcDateTime().Ticks())).TotalMinutes()));
    }
    const Row<RegularMissionMaster> series =
        FirstRow(_call.Rules().MissionMasterItems->RegularMission, [&](const RegularMissionMaster& row) {
            return row.MissionId == step.MissionId && row.MissoinGroupId == step.MissionGroupId;
        });
    if (!series || series->ToTimeOffset.Clock().Year() >= OpenEndYear) {
        return -1;
    }
    // A period already over gives 0, which keeps it apart from the -1 of an open end.
    return std::max(0, static_cast<int>(std::ceil((series->ToTimeOffset - now).TotalMinutes())));
}

int64_t MissionBoard::Today() const {
    return DayOf(_call.Now(), _call.Now());
}

bool MissionBoard::IsReceived(const RegularMissionInfoMaster& step) const {
    // A daily step counts as received only under today's date, so it opens again when the day
    // turns. Other steps are kept under day 0, and Pay must write the same value.
    const int64_t day = IsDaily(step) ? Today() : 0;
    return std::ranges::any_of(_call.Mine<MissionHistory>().received, [&](const ReceivedMission& had) {
        return SameStep(step, had.missionId, had.missionGroupId, had.orderId) && had.day == day;
    });
}

// Checks nothing itself: callers must have made sure that the step is cleared and not yet
// received.
void MissionBoard::Pay(const RegularMissionInfoMaster& step, Player& player, MissionRewardResponse& answer) {
    for (const auto& reward : RowsWhere(_call.Rules().MissionMasterItems->RegularMissionReward,
                                        &RegularMissionRewardMaster::RewardId, step.RewardId)) {
        const HttpItemID item(reward->ItemCategory, reward->ItemId);
        player.Grant(item, reward->ItemNum);
        answer.RewardItems.push_back({item, reward->ItemNum});
    }
    _call.Mine<MissionHistory>().received.push_back(
        {step.MissionId, step.MissionGroupId, step.OrderId, IsDaily(step) ? Today() : 0});
}

MissionRewardResponse MissionBoard::Receive(const MissionRequest& request) {
    // Holds one step for each series, so a later step cannot be claimed while an earlier one is
    // still open.
    const std::vector<MissionUserResponse> shown = ListOf(request.MissionId);
    const auto found = std::ranges::find_if(shown, [&](const MissionUserResponse& mission) {
        return mission.MissionId == request.MissionId && mission.MissionGroupId == request.MissionGroupId &&
               mission.OrderId == request.OrderId;
    });
    const Row<RegularMissionInfoMaster> step =
        _call.Rules().MissionMasterItems->GetStep(request.MissionId, request.MissionGroupId, request.OrderId);
    Require(step, ResultCode::BadRequest);
    // A step that the tables hold but whose reward cannot be had now: received, not reached or not cleared.
    Require(found != shown.end() && IsCleared(*found) && !found->RewardGet, ResultCode::MissionRewardCount);

    MissionRewardResponse answer;
    Player player(_call);
    Pay(*step, player, answer);
    answer.UpdateUserItems = player.Changed().items;
    // Listed after Pay has recorded the step, so the answer already shows the next one.
    answer.MissionList = std::make_shared<MissionListResponse>(MissionListResponse{ListOf(request.MissionId)});
    return answer;
}

MissionRewardResponse MissionBoard::ReceiveAll(int missionId) {
    MissionRewardResponse answer;
    Player player(_call);
    int paid = 0;
    // The list is made once, before the first payment, so one call pays at most one step of a
    // series. If the step after it is cleared as well, it takes another call.
    for (const MissionUserResponse& mission : ListOf(missionId)) {
        if (mission.MissionId != missionId || !IsCleared(mission) || mission.RewardGet) {
            continue;
        }
        if (const auto step =
                _call.Rules().MissionMasterItems->GetStep(mission.MissionId, mission.MissionGroupId, mission.OrderId)) {
            Pay(*step, player, answer);
            ++paid;
        }
    }
    // With nothing to pay, the call fails with the same code as a single claim that cannot be had.
    Require(paid > 0, ResultCode::MissionRewardCount);
    answer.UpdateUserItems = player.Changed().items;
    answer.MissionList = std::make_shared<MissionListResponse>(MissionListResponse{ListOf(missionId)});
    return answer;
}

// Event missions are not looked at.
bool MissionBoard::HasRegularReward() const {
    return std::ranges::any_of(
        Regular(), [](const MissionUserResponse& mission) { return IsCleared(mission) && !mission.RewardGet; });
}

} // namespace Tamsel::Server
