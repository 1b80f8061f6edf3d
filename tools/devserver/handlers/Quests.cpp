/*
 * Carries a player's quest from its start to its settlement, with one QuestRun per player as the
 * link between the requests. Start charges the entry items, assembles the party, rolls the drops
 * and stores them under a new start id. Continue works on that stored run, charging for it and
 * counting it. End takes the run out, so that it cannot be ended twice, and settles it if the
 * quest was cleared. Verify only checks that a quest may be played, and SkipTutorial settles the
 * tutorial's quests without a run.
 */
#include "devserver/core/Routes.h"
#include "devserver/quests/BattleParty.h"
#include "devserver/quests/QuestRewards.h"
#include "devserver/state/Player.h"
#include "devserver/state/TutorialProgress.h"
#include "masterdata/character/GroupMachinaMasterItem.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/WaveRows.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel::Server {
namespace {

// The quest must be playable and of type Quest before anything is charged. A new start replaces a
// run that was never ended, whose start id End then no longer accepts.
QuestStartResponse Start(Call& call, const QuestStartRequest& request) {
    QuestProgress progress(call);
    const Row<RefQuestMaster> quest = progress.RequirePlayable(request.GroupId, request.StageId, request.QuestId);
    Require(quest->Type == QuestType::Quest);

    Player player(call);
    if (quest->IsOpenItem) {
        // Several rows may share one OpenItemId, and each of them is charged.
        for (const auto& key :
             RowsWhere(call.Rules().QuestMasterItems->OpenItems, &OpenItemMaster::OpenItemId, quest->OpenItemId)) {
            player.Charge({key->ItemCategoryId, key->ItemId}, key->ItemNum);
        }
    }
    progress.ResultOf(*quest);
    if (quest->PartyId < 1) {
        // A party of the player's own sets out: the party step of the tutorial is done.
        call.Mine<TutorialProgress>().open.ShouldGoParty = false;
    }

    QuestRun& run = call.Mine<QuestRun>();
    // Read before the assignment below replaces the whole run. The serial goes up with each start,
    // so ids do not repeat: player 42 with a stored serial of 6 gets \"42-7\". The count of
    // continues is not named there and so returns to its default.
    const int serial = run.serial + 1;
    run = {.startId = fmt::format("{}-{}", call.PlayerId(), serial),
           .questId = quest->QuestId,
           .party = AssembleParty(call, *quest, request),
           .drops = RollDrops(call, *quest),
           .serial = serial};

    QuestStartResponse response{run.startId, run.party, run.drops, progress.DescribeMissions(*quest),
                                player.Changed().items};
    // The first member leads, so the party must have at least one. The machina's level is worked
    // out from its experience first, as both the skill and its needs depend on it. A leader
    // without a machina leaves the team skill fields at their defaults.
    if (const PartyMemberData& leader = run.party.front(); leader.GroupMachinaId > 0) {
        const GroupMachinaMasterItem& machinas = *call.Rules().GroupMachinaItems;
        const int level = machinas.GetLevel(leader.GroupMachinaId, leader.GroupMachinaExp);
        response.TeamSkillId = machinas.GetSkillId(leader.GroupMachinaId, level);
        response.TeamSkillNeeds = machinas.GetNeeds(leader.GroupMachinaId, level);
    }
    return response;
}

QuestContinuityResponse Continue(Call& call, const QuestContinuityRequest&) {
    QuestRun& run = call.Mine<QuestRun>();
    // The start id is empty before the first start and after End, so there is nothing to continue.
    Require(!run.startId.empty(), ResultCode::QuestNotFound);
    const QuestMasterItem& tables = *call.Rules().QuestMasterItems;
    const auto quest =
        Require(FirstRow(tables.Questes, &RefQuestMaster::QuestId, run.questId), ResultCode::QuestNotFound);

    Player player(call);
    // A quest whose ContinuityId has no price row is continued free of charge.
    if (const auto price = FirstRow(tables.ContinuityMaster, &ContinuityMaster::ContinuityId, quest->ContinuityId)) {
        player.Charge({price->ItemCategoryId, price->ItemId}, price->ItemNum, ResultCode::NotHaveItem);
    }
    // Counted only after the charge went through; End hands the count to SettleClear with the rest
    // of the run.
    ++run.continues;

    QuestContinuityResponse response;
    for (const UserItemDataResponse& item : player.Changed().items) {
        response.UserItems.push_back({item.Num, item.ItemID});
    }
    return response;
}

QuestEndResponse End(Call& call, const QuestEndRequest& request) {
    const Row<RefQuestMaster> quest =
        QuestProgress(call).RequirePlayable(request.GroupId, request.StageId, request.QuestId);
    // Quests of other types have no start to match and are settled with this empty run.
    QuestRun run;
    if (quest->Type == QuestType::Quest) {
        // A start is good for one end.
        QuestRun& stored = call.Mine<QuestRun>();
        Require(!stored.startId.empty() && stored.startId == request.QuestStartId && stored.questId == quest->QuestId);
        // Everything but the serial is cleared. Were the serial lost too, the next start would
        // give out an id used before.
        run = std::exchange(stored, {.serial = stored.serial});
    }
    // A quest that was not cleared gives an empty answer, but its run has been used up above:
    // another try needs a new start.
    if (request.Status != ProgressStatus::Cleared && request.Status != ProgressStatus::Complete) {
        return {};
    }
    return SettleClear(call, *quest, run, request.BattleRecord ? *request.BattleRecord : BattleRecordDto());
}

// The introduction's way past the tutorial maps: their quests count as cleared, and the steps that they teach as taken.
TutorialSkipResponse SkipTutorial(Call& call) {
    const QuestMasterItem& tables = *call.Rules().QuestMasterItems;
    // A quest's map is found through its GroupId. Quests whose map has no row are left out.
    const Rows<RefQuestMaster> quests = RowsWhere(tables.Questes, [&](const RefQuestMaster& quest) {
        const Row<WorldMapMaster> map = tables.Find(quest.GroupId);
        return map && map->MapType == MapType::Tutorial;
    });
    TutorialSkipResponse response = SettleSkip(call, quests);
    UserTutorialStatusDto& open = call.Mine<TutorialProgress>().open;
    open.ShouldSkillTree = false;
    open.ShouldGoHome = false;
    return response;
}

// The path holds group, stage and quest, in that order. A quest that may not be played is refused
// inside RequirePlayable, so an answer means that it may.
int Verify(Call& call) {
    return QuestProgress(call).RequirePlayable(call.Segment(0), call.Segment(1), call.Segment(2))->QuestId;
}

const Routes routes = {
    Post(EndPoint::GetQuestStart, &Start), Post(EndPoint::GetBattle, &Continue),
    Post(EndPoint::GetQuestEnd, &End),     Post(EndPoint::SkipTutorial, &SkipTutorial),
    Get(EndPoint::VerifyStory, &Verify),
};

} // namespace
} // namespace Tamsel::Server
