/*
 * Opens the scenes of a limited-time event and looks up its map record on the server. The jumps
 * take a table row as the condition for going anywhere, and hand the event on through scene
 * arguments.
 */
#include "outgame/events/entrance/TermEventUtil.h"

#include "api/client/INetworkManager.h"
#include "api/client/MainRequests.h"
#include "api/records/QuestRecords.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItemEx.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::TermEventUtil {

void JumpEventEntrance(int mapId) {
    if (QuestMasterItemEx::Find(mapId)) {
        GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::EventEntrance,
                                                           ParamArguments::Of({{TamselDefine::MapId, mapId}}), true);
    }
}

void JumpEventQuests(const std::shared_ptr<MapDto>& dto, ParamArgumentsPtr args) {
    if (!dto) {
        return;
    }
    args = args ? args : ParamArguments::Of({});
    // Arguments passed by the caller are extended in place. The overload below adds the map id, so
    // the next scene receives both the record and the id.
    args->Add(TamselDefine::MapDto, dto);
    JumpEventQuests(QuestMasterItemEx::Find(dto->GroupId), std::move(args));
}

void JumpEventQuests(const Row<WorldMapMaster>& map, ParamArgumentsPtr args) {
    if (!map) {
        return;
    }
    args = args ? args : ParamArguments::Of({});
    args->Add(TamselDefine::MapId, map->GroupId);
    if (map->MapType == MapType::TowerEvent) {
        GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::EventTowerMap, std::move(args), true);
    }
}

// The result comes back through the cell, which the caller reads after waiting for the routine.
Routine FindMapDto(int mapId, Cell<std::shared_ptr<MapDto>> found) {
    co_await MainRequests::SendRequest<MapResponse>(
        [](INetworkManager& api, OnAnswer<MapResponse> answer) { api.GetMaps(answer); },
        [found, mapId](Answer<MapResponse> answer) {
            // A failed request leaves the cell untouched, just as an unlisted map does.
            if (!answer) {
                return;
            }
            const auto map = std::ranges::find(answer->Maps, mapId, &MapDto::GroupId);
            if (map != answer->Maps.end()) {
                // The record is copied, so it does not depend on the answer staying alive.
                found.Set(std::make_shared<MapDto>(*map));
            }
        });
}

} // namespace Tamsel::TermEventUtil
