#include "devserver/core/Routes.h"
#include "devserver/quests/MissionBoard.h"
#include "masterdata/EndPoint.h"

namespace Tamsel::Server {
namespace {

// The missions: the regular lists and an event's, and their rewards, one step or a whole list at a time.

MissionListResponse RegularList(Call& call) {
    return {MissionBoard(call).Regular()};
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
    Get(EndPoint::GetEventMissionList, &EventList),
    Post(EndPoint::GetMissionRegularReward, &Receive),
    Post(EndPoint::GetMissionBulkRegularReward, &ReceiveAll),
};

} // namespace
} // namespace Tamsel::Server
