/*
 * Answers a room's questions about quests and players by running each lookup as a piece of work
 * through _asPlayer. Each method keeps its result in a local that starts empty or at zero; the
 * work fills it through a reference, and an early return inside the work leaves it as it was.
 * Entering, the boss's figures and the price of a continue all pass CooperativeQuest first, so a
 * quest that may not be fought together yields nothing from them.
 */
#include "devserver/realtime/GameRoomRules.h"

#include "devserver/core/Call.h"
#include "devserver/core/Refusal.h"
#include "devserver/quests/BattleParty.h"
#include "devserver/state/Player.h"
#include "masterdata/character/GroupMachinaMasterItem.h"
#include "masterdata/enemy/EnemyMasterItem.h"
#include "masterdata/enums/MultiEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/quest/WaveRows.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel::Server {
namespace {

/// The quest, when it may be fought together: its map is a co-operative one and it is not for one player alone.
Row<RefQuestMaster> CooperativeQuest(Call& call, const Entities::QuestInfo& quest) {
    const QuestMasterItem& quests = *call.Rules().QuestMasterItems;
    // Three keys find the quest's own row; the group id alone finds its map below.
    const Row<RefQuestMaster> row = quests.Find(quest.GroupId, quest.StageId, quest.QuestId);
    const Row<WorldMapMaster> map = quests.Find(quest.GroupId);
    // The two null tests come first because the rest reads through both rows. A quest on a Multi
    // map is still turned away when its own mode is None.
    if (!row || !map || map->MapType != MapType::Multi || row->MultiBattleMode == MultiBattleMode::None) {
        return nullptr;
    }
    return row;
}

// Copies a fighter into the form that the room sends. Limitlevel and the ability levels are
// narrowed to eight bits, so they have to lie within 0 to 255.
Battle::MPMemberInfo MemberOf(const PartyMemberData& fighter) {
    Battle::MPMemberInfo member;
    member.Info = std::make_shared<Entities::CharaInfo>(
        Entities::CharaInfo{fighter.CharaId, fighter.DressId, fighter.Level, fighter.Rarity});
    member.Limitlevel = static_cast<uint8_t>(fighter.Limitlevel);
    member.MHp = fighter.MHp;
    member.Atk = fighter.Atk;
    member.Def = fighter.Def;
    member.Heal = fighter.Heal;
    member.CriticalRatio = fighter.CriticalRatio;
    member.CriticalScale = fighter.CriticalScale;
    member.TapCount = fighter.TapCount;
    member.SkillID = fighter.SkillID;
    // Filled even for a fighter without abilities, who then has an empty list rather than none;
    // the loop below writes through it.
    member.HasAbilitys.emplace();
    for (const auto& ability : fighter.HasAbilitys) {
        member.HasAbilitys->push_back({ability.AbilityId, static_cast<uint8_t>(ability.Level)});
    }
    member.InPartyIndex = fighter.InPartyIndex;
    return member;
}

} // namespace

// Gives what a room has to know of a player who enters, or nothing when the quest, the party
// number or the party itself will not do.
std::optional<RoomEntry> GameRoomRules::Enter(int player, const Entities::QuestInfo& quest, int partyNo) {
    std::optional<RoomEntry> entry;
    _asPlayer(player, [&](Call& call) {
        const Row<RefQuestMaster> row = CooperativeQuest(call, quest);
        // A negative number has to stop here: the cast to uint8_t below would turn -1 into 255.
        if (!row || partyNo < 0) {
            return;
        }
        QuestStartRequest request{.GroupId = quest.GroupId, .StageId = quest.StageId, .QuestId = quest.QuestId};
        request.PartyNo = static_cast<uint8_t>(partyNo);
        std::vector<PartyMemberData> party;
        // A refusal ends as an empty entry, and the work returns normally; other exceptions pass
        // on to the caller.
        try {
            party = AssembleParty(call, *row, request);
        } catch (const Refusal&) {
            return;
        }
        // The leader is read with front() below, which needs at least one fighter.
        if (party.empty()) {
            return;
        }
        RoomEntry made;
        for (const PartyMemberData& fighter : party) {
            made.party.push_back(MemberOf(fighter));
        }
        // Without a machina the three fields keep their defaults. The level follows from the
        // leader's experience, and the skill and its needs are both read at that level.
        if (const PartyMemberData& leader = party.front(); leader.GroupMachinaId > 0) {
            const GroupMachinaMasterItem& machinas = *call.Rules().GroupMachinaItems;
            const int level = machinas.GetLevel(leader.GroupMachinaId, leader.GroupMachinaExp);
            made.groupMachinaId = leader.GroupMachinaId;
            made.teamSkillId = machinas.GetSkillId(leader.GroupMachinaId, level);
            made.teamSkillNeeds = machinas.GetNeeds(leader.GroupMachinaId, level);
        }
        const Player owner(call);
        made.name = owner.Profile().name;
        made.userRank = owner.Rank();
        // The favourite as the player has it, dressed, grown and raised; the party's leader without one.
        const PartyMemberData& leader = party.front();
        if (const UserPCDataResponse* favourite = FindFirst(owner.Owned().characters, &UserPCDataResponse::CharaID,
                                                            owner.Profile().favoriteCharacterId)) {
            made.favourite = {favourite->CharaID, favourite->DressId, favourite->Level, favourite->Rarity};
        } else {
            made.favourite = {leader.CharaId, leader.DressId, leader.Level, leader.Rarity};
        }
        // Set last, so that no half-filled entry leaves this method.
        entry = std::move(made);
    });
    return entry;
}

// Adds up the enemies of all waves that share the quest's WaveId: two waves with enemies of 3000
// and 5000 give 8000. An enemy missing from the table adds nothing.
int64_t GameRoomRules::BossHitPoints(const Entities::QuestInfo& quest) {
    int64_t hitPoints = 0;
    // The work reads only the rules' tables and nothing of a player, so it runs under the id 0.
    _asPlayer(0, [&](Call& call) {
        const Row<RefQuestMaster> row = CooperativeQuest(call, quest);
        if (!row) {
            return;
        }
        const EnemyMasterItem& enemies = *call.Rules().EnemyItem;
        for (const auto& wave : call.Rules().QuestMasterItems->Waves) {
            if (wave->WaveId == row->WaveId) {
                if (const Row<ExEnemyMaster> enemy = enemies[wave->EnemyId]) {
                    hitPoints += enemy->Hp;
                }
            }
        }
    });
    return hitPoints;
}

// Takes the mode of the first matching wave whose enemy is in the table, where BossHitPoints sums
// over all of them; 0 when there is none.
int GameRoomRules::BossMode(const Entities::QuestInfo& quest) {
    int mode = 0;
    _asPlayer(0, [&](Call& call) {
        const Row<RefQuestMaster> row = CooperativeQuest(call, quest);
        if (!row) {
            return;
        }
        for (const auto& wave : call.Rules().QuestMasterItems->Waves) {
            if (wave->WaveId == row->WaveId) {
                if (const Row<ExEnemyMaster> enemy = (*call.Rules().EnemyItem)[wave->EnemyId]) {
                    mode = enemy->ModeId;
                    return;
                }
            }
        }
    });
    return mode;
}

// Takes the price of one continue and gives what is left of the item paid with, or nothing when no
// charge was made.
std::optional<std::vector<Entities::ItemInfo>> GameRoomRules::ChargeContinue(int player,
                                                                             const Entities::QuestInfo& quest) {
    std::optional<std::vector<Entities::ItemInfo>> left;
    _asPlayer(player, [&](Call& call) {
        const Row<RefQuestMaster> row = CooperativeQuest(call, quest);
        if (!row || row->ContinuityId < 1) {
            return;
        }
        for (const auto& price : call.Rules().QuestMasterItems->ContinuityMaster) {
            // The first price row with the quest's ContinuityId decides; the work returns from it
            // whether or not the player can pay.
            if (price->ContinuityId != row->ContinuityId) {
                continue;
            }
            const ItemID item(price->ItemCategoryId, price->ItemId);
            Player payer(call);
            // Checked before the charge: a player with 3 of an item that costs 5 keeps all 3.
            if (payer.Count(item) < price->ItemNum) {
                return;
            }
            payer.Charge(item, price->ItemNum);
            // The count is asked for again after the charge, so the client hears the new amount.
            left = std::vector<Entities::ItemInfo>{{price->ItemId, payer.Count(item), price->ItemCategoryId}};
            return;
        }
    });
    return left;
}

} // namespace Tamsel::Server
