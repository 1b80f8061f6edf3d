#include "devserver/core/Routes.h"
#include "devserver/quests/QuestProgress.h"
#include "devserver/state/Player.h"
#include "masterdata/quest/QuestMasterItem.h"

namespace Tamsel::Server {
namespace {

MapResponse Maps(Call& call) {
    const QuestProgress progress(call);
    MapResponse response;
    for (const Row<WorldMapMaster>& map : call.Rules().QuestMasterItems->Maps) {
        response.Maps.push_back({map->MapGroup, map->GroupId, map->Title, map->Name, map->SubName, map->MapType,
                                 progress.StatusOf(*map), map->Difficulty, map->AppearType, map->AppearValue});
    }
    return response;
}

StageResponse StagesOf(Call& call, int groupId) {
    const QuestProgress progress(call);
    StageResponse response;
    for (const Row<StageMaster>& stage :
         RowsWhere(call.Rules().QuestMasterItems->Stages, &StageMaster::GroupId, groupId)) {
        response.Stages.push_back({.GroupId = groupId,
                                   .StageId = stage->StageId,
                                   .Name = stage->Name,
                                   .IsItemLocked = progress.IsItemLocked(*stage),
                                   .Progress = progress.StatusOf(*stage)});
    }
    std::ranges::stable_sort(response.Stages, {}, &StageDto::StageId);
    return response;
}

StageResponse OpenStage(Call& call, const OpenStageRequest& request) {
    const QuestMasterItem& tables = *call.Rules().QuestMasterItems;
    const Row<StageMaster> stage = Require(tables.Find(request.GroupId, request.StageId), ResultCode::QuestNotFound);
    QuestProgress progress(call);
    Require(progress.IsItemLocked(*stage) && progress.StatusOf(*stage) != ProgressStatus::Locked);

    // Through the player, so that a player whose belongings are not made yet is given them first.
    std::vector<UserItemDataResponse> counts;
    Player player(call);
    for (const Row<OpenItemMaster>& key : RowsWhere(tables.OpenItems, &OpenItemMaster::OpenItemId, stage->OpenItemId)) {
        const HttpItemID item(key->ItemCategoryId, key->ItemId);
        player.Charge(item, key->ItemNum);
        counts.push_back({item, player.Count(item)});
    }
    progress.Unlock(*stage);
    return {StagesOf(call, request.GroupId).Stages, counts};
}

/// Only those that can be played: the client does not look for locked ones.
QuestResponse Quests(Call& call) {
    const QuestProgress progress(call);
    const auto stage = Require(call.Rules().QuestMasterItems->GetStageData(call.Segment(0), call.Segment(1)),
                               ResultCode::QuestNotFound);
    QuestResponse response;
    for (const auto& [questId, quest] : stage->Quests) {
        if (const ProgressStatus status = progress.StatusOf(*quest); status != ProgressStatus::Locked) {
            response.Quests.push_back({.GroupId = quest->GroupId,
                                       .StageId = quest->StageId,
                                       .QuestId = questId,
                                       .QuestType = quest->Type,
                                       .Name = quest->Name,
                                       .Caption = quest->Caption,
                                       .Status = status,
                                       .QuestMissionDto = progress.DescribeMissions(*quest),
                                       .Element = quest->Element,
                                       .DispOrder = quest->DispOrder});
        }
    }
    return response;
}

UserCurrentQuestDataResponse CurrentQuest(Call& call) {
    const Row<RefQuestMaster> quest = Require(QuestProgress(call).CurrentQuest(), ResultCode::QuestNotFound);
    return {quest->GroupId, quest->StageId, quest->QuestId};
}

const Routes routes = {
    Get(EndPoint::GetMap, &Maps),
    Get(EndPoint::GetStage, [](Call& call) { return StagesOf(call, call.Segment()); }),
    Post(EndPoint::OpenStage, &OpenStage),
    Get(EndPoint::GetQuest, &Quests),
    Get(EndPoint::GetCurrentQuest, &CurrentQuest),
};

} // namespace
} // namespace Tamsel::Server
