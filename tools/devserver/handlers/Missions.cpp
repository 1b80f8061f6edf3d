#include "devserver/core/Routes.h"
#include "devserver/quests/MissionBoard.h"
#include "masterdata/EndPoint.h"
#include "masterdata/enums/MissionEnums.h"

namespace Tamsel::Server {
namespace {

// The missions: the regular lists and an event's, and their rewards, one step or a whole list at a time.

MissionListResponse RegularList(Call& call) {
    return {MissionBoard(call).Regular()};
}

/// One regular list, named by its type's member name.
MissionListResponse RegularTypeList(Call& call) {
    const auto type = Require(ParseEnum<RegularMissionType>(call.Segment<std::string>()));
    return {MissionBoard(call).OfType(*type)};
}

EventMissionListResponse EventList(Call& call) {
    return {MissionBoard(call).OfEvent(call.Segment())};
}

MissionRewardResponse Receive(Call& call, const MissionRequest& request) {
    return MissionBoard(call).Receive(request);
}

/// The whole list of the request's mission id, whatever its regular type says.
MissionRewardResponse ReceiveAll(Call& call, const MissionBulkRequest& request) {
    return MissionBoard(call).ReceiveAll(request.MissionId);
}

const Routes routes = {
    Get(EndPoint::GetMissionRegularList, &RegularList),
    Get(EndPoint::GetMissionRegularTypeList, &RegularTypeList),
    Get(EndPoint::GetEventMissionList, &EventList),
    Post(EndPoint::GetMissionRegularReward, &Receive),
    Post(EndPoint::GetMissionBulkRegularReward, &ReceiveAll),
};

} // namespace
} // namespace Tamsel::Server
