#include "api/records/MultiRecords.h"
#include "devserver/core/Backend.h"
#include "devserver/core/Refusal.h"
#include "devserver/core/Routes.h"
#include "devserver/realtime/Rooms.h"
#include "devserver/state/Player.h"
#include "masterdata/EndPoint.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"

namespace Tamsel::Server {
namespace {

// The co-operative battles: where their channel is, and the rooms that it keeps, as the lobby lists them.

constexpr const char* QueueName = "tamsel-battle";

/// The most rooms that the lobby offers at once, and that one player may host while they run.
constexpr int MaxRoomCount = 30;
constexpr int MaxHostedRooms = 3;

/// A boss's hit points are drawn as this many gauges.
constexpr float Gauges = 3;

const Rooms& RoomsOf(Call& call) {
    return *Require(call.GetBackend().rooms);
}

/// The result that a room has by now: one whose time has run out has lost, even before its next message says so.
MultiResultType ResultOf(const RoomView& room, int64_t now) {
    return room.result == MultiResultType::None && now >= room.endsAt ? MultiResultType::Lose : room.result;
}

bool IsMember(const RoomView& room, int player) {
    return std::ranges::count(room.members, player) > 0;
}

MultiBattleDto BattleOf(Call& call, const RoomView& room) {
    const int64_t now = call.Now().ToUnixSeconds();
    MultiBattleDto battle;
    battle.BattleId = room.battleId;
    battle.GroupId = room.quest.GroupId;
    battle.StageId = room.quest.StageId;
    battle.QuestId = room.quest.QuestId;
    battle.RoomNo = room.roomNo;
    battle.MemberCount = static_cast<int>(room.members.size());
    battle.Percentage = room.maxHp > 0 ? static_cast<int>((room.hp * 100 + room.maxHp - 1) / room.maxHp) : 0;
    battle.GageRatio = room.maxHp > 0 ? Gauges * static_cast<float>(room.hp) / static_cast<float>(room.maxHp) : 0;
    battle.QueueHost = call.GetBackend().queueHost;
    battle.QueueName = std::string(QueueName);
    battle.Result = ResultOf(room, now);
    // A battle that is over, won before its time ran out or not, has no time left.
    battle.BattleSeconds = battle.Result == MultiResultType::None ? std::max<int64_t>(room.endsAt - now, 0) : 0;
    // For the caller: a battle over whose result waits, or one in which the party lies defeated.
    if (IsMember(room, call.PlayerId())) {
        if (battle.Result != MultiResultType::None) {
            battle.Continue = MultiContinueType::Fill;
        } else if (std::ranges::count(room.defeated, call.PlayerId()) > 0) {
            battle.Continue = MultiContinueType::Lack;
        }
    }
    return battle;
}

/// An absent or empty filter lets everything through.
bool Wanted(const std::vector<int>& ids, int id) {
    return ids.empty() || std::ranges::count(ids, id) > 0;
}

/// The open rooms that a stranger may join, by the filter's stages and difficulties.
MultiListResponse List(Call& call, const MultiListRequest& request) {
    const int64_t now = call.Now().ToUnixSeconds();
    MultiListResponse answer;
    answer.MaxRoomCount = MaxRoomCount;
    answer.Battles = std::vector<MultiBattleDto>{};
    for (const RoomView& room : RoomsOf(call).List()) {
        const bool open = ResultOf(room, now) == MultiResultType::None && room.seats < Rooms::MaxMembers;
        if (!open) {
            continue;
        }
        ++answer.CurrentRoomCount;
        if (Wanted(request.StageIds, room.quest.StageId) && Wanted(request.QuestIds, room.quest.QuestId) &&
            std::ssize(answer.Battles) < MaxRoomCount) {
            answer.Battles.push_back(BattleOf(call, room));
        }
    }
    return answer;
}

/// The caller's own battles, running or over.
MultiListResponse MyList(Call& call) {
    MultiListResponse answer;
    answer.MaxRoomCount = MaxRoomCount;
    answer.Battles = std::vector<MultiBattleDto>{};
    for (const RoomView& room : RoomsOf(call).List()) {
        if (IsMember(room, call.PlayerId())) {
            answer.Battles.push_back(BattleOf(call, room));
        }
    }
    answer.CurrentRoomCount = static_cast<int>(answer.Battles.size());
    return answer;
}

MultiBattleResponse Room(Call& call) {
    const std::optional<std::string> text = call.QueryText("roomNo");
    const std::optional<int> number = text ? TryParse<int>(*text) : std::nullopt;
    MultiBattleResponse answer;
    for (const RoomView& room : RoomsOf(call).List()) {
        if (number && room.roomNo == *number) {
            answer.Battle = std::make_shared<MultiBattleDto>(BattleOf(call, room));
        }
    }
    return answer;
}

MultiBattleResponse Battle(Call& call) {
    MultiBattleResponse answer;
    if (const std::optional<RoomView> room = RoomsOf(call).Find(call.Query<int64_t>("battleId"))) {
        answer.Battle = std::make_shared<MultiBattleDto>(BattleOf(call, *room));
    }
    return answer;
}

/// The quests that can be fought together: those of the co-operative maps that are not for one player alone.
MultiSessionResponse Session(Call& call) {
    MultiSessionResponse answer;
    answer.Quests = std::vector<MultiQuestDto>{};
    const QuestMasterItem& quests = *call.Rules().QuestMasterItems;
    for (const auto& quest : quests.Questes) {
        const Row<WorldMapMaster> map = quests.Find(quest->GroupId);
        if (map && map->MapType == MapType::Multi && quest->MultiBattleMode != MultiBattleMode::None) {
            answer.Quests.push_back({quest->GroupId, quest->StageId, quest->QuestId});
        }
    }
    return answer;
}

MultiValidationResponse Validate(Call& call) {
    const int64_t now = call.Now().ToUnixSeconds();
    const auto hosted = std::ranges::count_if(RoomsOf(call).List(), [&](const RoomView& room) {
        return room.host == call.PlayerId() && IsMember(room, call.PlayerId()) &&
               ResultOf(room, now) == MultiResultType::None;
    });
    return {.CanCreate = hosted < MaxHostedRooms};
}

/// A result that the player has taken, given again as it was when asked again.
struct MultiClaim {
    int64_t battleId = 0;
    MultiResultResponse answer;

    RECORD(MultiClaim, battleId, answer);
};

struct MultiClaims {
    std::vector<MultiClaim> claims;

    RECORD(MultiClaims, claims);
};

/// Gold for the clear, by difficulty; gold for each point of contribution; gems for the one who contributed most.
constexpr int ClearGoldPerDifficulty = 3;
constexpr int GoldPerContribution = 10;
constexpr int MvpGems = 10;

MultiItemBoxDto Box(MultiItemBoxType box, MultiRewardGroupType reward, ItemID item, int count, bool special = false) {
    return {.Special = static_cast<int16_t>(special ? 1 : 0),
            .BoxType = box,
            .RewardType = reward,
            .Item = std::make_shared<MultiItemDto>(MultiItemDto{count, item})};
}

MultiMemberDto MemberOf(Call& call, const MemberView& member, int rank) {
    MultiMemberDto dto;
    dto.Rank = rank;
    dto.Level = member.entry.userRank;
    dto.UserId = member.player;
    dto.Contribution = member.contribution;
    dto.TotalDamage = member.totalDamage;
    dto.Name = member.entry.name;
    call.As(member.player, [&] {
        const Player player(call);
        dto.FriendCode = player.Friendcode();
        dto.EmblemId = player.Profile().emblemId;
    });
    const Entities::CharaInfo& favourite = member.entry.favourite;
    dto.Chara = std::make_shared<MultiCharacterDto>(
        MultiCharacterDto{favourite.Id, favourite.DressId, favourite.Level, favourite.Rarity});
    dto.Party = std::vector<MultiCharacterDto>{};
    for (const Battle::MPMemberInfo& fighter : member.entry.party) {
        if (fighter.Info) {
            dto.Party.push_back({fighter.Info->Id, fighter.Info->DressId, fighter.Info->Level, fighter.Info->Rarity});
        }
    }
    return dto;
}

/// The result of a finished battle for one of its players; what it gives is given at the first asking alone.
MultiResultResponse Result(Call& call, const MultiResultRequest& request) {
    const std::optional<RoomView> room = RoomsOf(call).Find(request.BattleId);
    Require(room.has_value(), ResultCode::BattleNotFound);
    Require(IsMember(*room, call.PlayerId()), ResultCode::NotJoined);
    const MultiResultType result = ResultOf(*room, call.Now().ToUnixSeconds());
    Require(result != MultiResultType::None, ResultCode::BadRequest);
    MultiClaims& claimed = call.Mine<MultiClaims>();
    if (const auto found = std::ranges::find(claimed.claims, request.BattleId, &MultiClaim::battleId);
        found != claimed.claims.end()) {
        return found->answer;
    }
    MultiResultResponse answer;
    answer.GroupId = room->quest.GroupId;
    answer.StageId = room->quest.StageId;
    answer.QuestId = room->quest.QuestId;
    answer.Result = result;
    answer.Members = std::vector<MultiMemberDto>{};
    answer.ItemBoxes = std::vector<MultiItemBoxDto>{};
    for (size_t index = 0; index < room->ranking.size(); ++index) {
        answer.Members.push_back(MemberOf(call, room->ranking[index], static_cast<int>(index) + 1));
    }
    const auto own = std::ranges::find(room->ranking, call.PlayerId(), &MemberView::player);
    const Row<RefQuestMaster> quest =
        call.Rules().QuestMasterItems->Find(room->quest.GroupId, room->quest.StageId, room->quest.QuestId);
    Player player(call);
    // A defeat gives no experience, but still tells the player's rank as it stands, for the result's gauge.
    const bool won = result == MultiResultType::Win && quest;
    const UserExpDto grown = player.AddExp(won ? quest->UserExp : 0);
    answer.UserExp = std::make_shared<MultiExpDto>(
        MultiExpDto{grown.NextExp, grown.AfterExp, grown.BeforeExp, grown.AfterRatio, grown.BeforeRatio});
    if (won) {
        const ItemID gold = ItemID::Coin(CoinCategory::Gold);
        answer.ItemBoxes.push_back(
            Box(MultiItemBoxType::Bronze, MultiRewardGroupType::Clear, gold, quest->QuestId * ClearGoldPerDifficulty));
        if (own->contribution > 0) {
            answer.ItemBoxes.push_back(Box(MultiItemBoxType::Silver, MultiRewardGroupType::Contribution, gold,
                                           own->contribution * GoldPerContribution));
        }
        if (own == room->ranking.begin()) {
            answer.ItemBoxes.push_back(
                Box(MultiItemBoxType::Gold, MultiRewardGroupType::Mvp, ItemID::Gem(GemCategory::Free), MvpGems, true));
        }
        for (const MultiItemBoxDto& box : answer.ItemBoxes) {
            player.Grant(box.Item->Item, box.Item->Num);
        }
    }
    answer.NewItems = std::vector<ItemUserDto>{};
    for (const UserItemDataResponse& item : player.Changed().items) {
        answer.NewItems.push_back({item.Num, item.ItemID});
    }
    claimed.claims.push_back({request.BattleId, answer});
    return answer;
}

MultiQueueResponse Queue(Call& call) {
    MultiQueueResponse answer;
    answer.QueueHost = call.GetBackend().queueHost;
    answer.QueueName = std::string(QueueName);
    return answer;
}

const Routes routes = {
    Get(EndPoint::GetMultiQueue, &Queue),    Post(EndPoint::GetMultiList, &List),
    Get(EndPoint::GetMultiMyList, &MyList),  Get(EndPoint::GetMultiRoom, &Room),
    Get(EndPoint::GetMultiBattle, &Battle),  Get(EndPoint::GetMultiSession, &Session),
    Get(EndPoint::GetValidation, &Validate), Post(EndPoint::UpdateMultiResult, &Result),
};

} // namespace
} // namespace Tamsel::Server
