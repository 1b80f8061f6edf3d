/*
 * Sends the requests for maps, stages and quests and turns each answer into a plain list for the
 * caller's callback. The loaders differ only in the ids they send and the member of the answer
 * they name; `Handing` does the rest.
 */
#include "outgame/map/model/DtosLoaders.h"

#include "api/client/INetworkManager.h"
#include "api/records/QuestRecords.h"
#include "app/main/MainServices.h"

namespace Tamsel::Map {
namespace {

INetworkManager& Network() {
    return *MainServices::NetworkManager();
}

// A null answer arrives as an empty list, so the receiver cannot tell it from a real empty one.
// The list is lent for the call only: a receiver that keeps it must copy it. The handler captures
// no loader, so the loader may be gone before the answer comes.
template <class Response, class Dto>
OnAnswer<Response> Handing(Nullable<std::vector<Dto>> Response::* list, Action<const std::vector<Dto>&> onSucceeded) {
    return [=](std::shared_ptr<Response> response) {
        const std::vector<Dto> none;
        // `*` binds tighter than `.*`, so this picks the member `list` out of the answer.
        onSucceeded(response ? *response.*list : none);
    };
}

} // namespace

void MapDtosLoader::Load(OnLoaded onSucceeded) const {
    Network().GetMaps(Handing(&MapResponse::Maps, onSucceeded));
}

void StageDtosLoader::Load(OnLoaded onSucceeded) const {
    Network().GetStages({_groupId}, Handing(&StageResponse::Stages, onSucceeded));
}

void QuestDtosLoader::Load(OnLoaded onSucceeded) const {
    Network().GetQuests({_groupId, _stageId}, Handing(&QuestResponse::Quests, onSucceeded));
}

} // namespace Tamsel::Map
