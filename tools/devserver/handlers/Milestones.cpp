// How far a new player has come: the tutorial's steps and the offerwall's milestone.

#include "api/records/UserRecords.h"
#include "devserver/core/Routes.h"
#include "devserver/state/TutorialProgress.h"
#include "masterdata/EndPoint.h"
#include "masterdata/enums/SystemEnums.h"

namespace Tamsel::Server {
namespace {

// One player's furthest reported status. It starts at None, and RaiseMilestone moves it up but not
// back.
struct OfferwallMilestone {
    TapjoyStatus status = TapjoyStatus::None;
    RECORD(OfferwallMilestone, status);
};

UserTutorialStatusResponse TutorialStatus(Call& call) {
    return {std::make_shared<UserTutorialStatusDto>(call.Mine<TutorialProgress>().open)};
}

// The member pointer picks the tutorial flag at compile time, so one body serves several
// endpoints. Clearing a flag that is already false changes nothing.
template <bool UserTutorialStatusDto::* Step> std::string FinishStep(Call& call) {
    call.Mine<TutorialProgress>().open.*Step = false;
    return {};
}

TapjoyStatus RaiseMilestone(Call& call) {
    const auto reached = ParseEnum<TapjoyStatus>(call.Query<std::string>("tapjoyStatus"));
    TapjoyStatus& status = call.Mine<OfferwallMilestone>().status;
    // The larger value wins, so a late report of an earlier status leaves the stored one and is
    // answered with it; this relies on the enum's order. Text that names no status is refused
    // before the assignment.
    return status = std::max(status, *Require(reached, ResultCode::UserTapjoyStatusError));
}

// GetIsNewUser reads the flag that UpdateIntroBattle clears, so a player counts as new until then.
const Routes routes = {
    Get(EndPoint::GetTutorialStatus, &TutorialStatus),
    Post(EndPoint::UpdateIntroBattle, &FinishStep<&UserTutorialStatusDto::ShouldGoIntroBattle>),
    Post(EndPoint::UpdateReview, &FinishStep<&UserTutorialStatusDto::ShouldGoReview>),
    Post(EndPoint::UpdateStanceView, &FinishStep<&UserTutorialStatusDto::ShouldShowStance>),
    Get(EndPoint::GetIsNewUser, [](Call& call) { return call.Mine<TutorialProgress>().open.ShouldGoIntroBattle; }),
    Get(EndPoint::GetUserTapjoyStatus, [](Call& call) { return call.Mine<OfferwallMilestone>().status; }),
    Post(EndPoint::UpdateUserTapjoy, &RaiseMilestone),
};

} // namespace
} // namespace Tamsel::Server
