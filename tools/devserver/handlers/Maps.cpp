#include "devserver/core/Routes.h"
#include "devserver/quests/QuestProgress.h"
#include "devserver/state/Player.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel::Server {
namespace {

/// Tables give a period without an end as one that ends in that year.
constexpr int OpenEndYear = 2099;

bool HasEnd(const DateTimeOffset& to) {
    return to.Clock().Year() < OpenEndYear;
}

/// Seconds until the stage closes, by its own end or else its map's; 0 for one that stays open.
int64_t RemainTimeOf(Call& call, const StageMaster& stage) {
    const Row<WorldMapMaster> map = call.Rules().QuestMasterItems->Find(stage.GroupId);
    const DateTimeOffset* end = HasEnd(stage.To) ? &stage.To : map && HasEnd(map->To) ? &map->To : nullptr;
    return end ? std::max<int64_t>(end->ToUnixSeconds() - call.Now().ToUnixSeconds(), 0) : 0;
}

/// The maps whose period is running: an event that is over, or has not begun, is not listed.
MapResponse Maps(Call& call) {
    const QuestProgress progress(call);
    MapResponse response;
    for (const Row<WorldMapMaster>& map : call.Rules().QuestMasterItems->Maps) {
        if (call.Now() < map->From || map->To < call.Now()) {
            continue;
        }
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
        response.Stages.push_back(
            {.GroupId = groupId,
             .StageId = stage->StageId,
             .Name = stage->Name,
             .IsItemLocked = progress.IsItemLocked(*stage),
             .RemainTime = RemainTimeOf(call, *stage),
             // A stage that a key keeps shut reads as locked until the key has opened it.
             .Progress = progress.IsItemLocked(*stage) ? ProgressStatus::Locked : progress.StatusOf(*stage)});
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

/// Only those that can be played: the client does not look for locked ones. Every character has a place among the
/// characters' stories, which lists nothing while the character has no story.
QuestResponse Quests(Call& call) {
    const QuestProgress progress(call);
    const QuestMasterItem& tables = *call.Rules().QuestMasterItems;
    const auto stage = tables.GetStageData(call.Segment(0), call.Segment(1));
    if (const Row<WorldMapMaster> map = tables.Find(call.Segment(0));
        !stage && map && map->MapType == MapType::Character) {
        return {};
    }
    Require(stage, ResultCode::QuestNotFound);
    QuestResponse response;
    for (const auto& [questId, quest] : stage->Quests) {
        if (const ProgressStatus status = progress.StatusOf(*quest); status != ProgressStatus::Locked) {
            response.Quests.push_back({.GroupId = quest->GroupId,
                                       .StageId = quest->StageId,
                                       .QuestId = questId,
                                       .QuestType = quest->Type,
                                       .Name = quest->Name,
                                       .Caption = quest->Caption,
                                       .IsLock = quest->IsOpenItem,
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
