/*
 * Pays for quests that were cleared in battle or skipped, and rolls beforehand what a battle's
 * enemies will drop. Settling hands out the drops held in the run without another roll. Settlement
 * carries one battle through rewards, the clear itself, side goals and experience, gathering it
 * all in one response; SettleSkip takes several quests through clear rewards and the clear only.
 * Both grant through Player and finish with ReportChanges, which has to come after the last change
 * to be told.
 */
#include "devserver/quests/QuestRewards.h"

#include "devserver/core/Call.h"
#include "devserver/state/Follows.h"
#include "devserver/state/LoginHistory.h"
#include "devserver/state/Player.h"
#include "masterdata/character/GroupMachinaMasterItem.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/character/ProficiencyMasterItem.h"
#include "masterdata/enums/PanelEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/home/MissionMasterItem.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/WaveRows.h"
#include "masterdata/server/ServerMasterItem.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel::Server {
namespace {

constexpr int Percent = 100;

/// One of the rows, by their rates. Null when there is none.
Row<DropGroupMaster> Draw(Call& call, const Rows<DropGroupMaster>& rows) {
    int total = 0;
    for (const auto& row : rows) {
        total += row->Rate;
    }
    int ticket = call.Random(0, total);
    // Each rate is taken off the ticket in row order, and the row that brings it below 0 is drawn.
    // With rates 70 and 30, a ticket of 69 falls to -1 at the first row, one of 70 to 0 and then
    // to -30 at the second.
    return FirstRow(rows, [&](const DropGroupMaster& row) { return (ticket -= row.Rate) < 0; });
}

/// A gauge of experience: the totals at which levels 1, 2, 3... begin.
class Curve {
public:
    // Both the search by upper_bound and the cap by back() need the starts in ascending order,
    // whatever the order of the rows.
    explicit Curve(std::vector<int> starts) : _starts(std::move(starts)) { std::ranges::sort(_starts); }

    /// Adds to `exp`, up to the last level, and tells how the gauge moved.
    UserExpDto Add(int& exp, int gain) const {
        // The sum is capped at the start of the last level, and the outer max keeps a total that
        // already lies beyond it. An empty curve changes nothing. With starts 0, 100 and 300, a
        // gain of 80 on 50 gives 130: 170 short of the next level, which is level 2.15, up from
        // 1.5.
        const int before =
            std::exchange(exp, _starts.empty() ? exp : std::max(exp, std::min(exp + gain, _starts.back())));
        const auto next = std::ranges::upper_bound(_starts, exp);
        return {next == _starts.end() ? 0 : *next - exp, exp, before, LevelAt(exp), LevelAt(before)};
    }

private:
    // The whole part is the number of starts at or below `exp`, the fraction the way covered to
    // the next: 130 between 100 and 300 is 2 + 30 / 200. Below the first start, or without any,
    // the level is 1; from the last start on there is no fraction. The divisor is not zero,
    // because upper_bound puts `exp` between two starts that differ.
    float LevelAt(int exp) const {
        const auto next = std::ranges::upper_bound(_starts, exp);
        const auto level = static_cast<float>(next - _starts.begin());
        if (next == _starts.begin() || next == _starts.end()) {
            return std::max(level, 1.0f);
        }
        return level + static_cast<float>(exp - next[-1]) / static_cast<float>(*next - next[-1]);
    }

    std::vector<int> _starts;
};

template <class T> Curve CurveOf(const Rows<T>& rows, int T::* start) {
    std::vector<int> starts;
    for (const Row<T>& row : rows) {
        starts.push_back(*row.*start);
    }
    return Curve(std::move(starts));
}

// Granting and listing go together so that the answer names what the player was given. The entry
// is returned as a copy, which stays valid when `paid` grows.
QuestRewardDto Pay(Player& player, std::vector<QuestRewardDto>& paid, QuestRewardType type, ItemCategory category,
                   int itemId, int count, int chestId = 0) {
    player.Grant({category, itemId}, count);
    return paid.emplace_back(type, category, itemId, chestId, count);
}

/// Tells a settlement's answer what it changed of the player's things and where the player stands now.
template <class Response> void ReportChanges(Response& response, const Player& player, const QuestProgress& progress) {
    const Changes& changes = player.Changed();
    response.Items = changes.items;
    response.PCAdd = changes.characters;
    response.AddUserDresses = changes.dresses;
    response.AddEquips = changes.equipment;
    response.AddGroupMachinas = changes.machinas;
    if (const Row<RefQuestMaster> next = progress.CurrentQuest()) {
        response.CurrentQuest =
            std::make_shared<UserCurrentQuestDataResponse>(next->GroupId, next->StageId, next->QuestId);
    }
}

/// Gives what the quest's clear rewards hold; those of the first clear only when `isFirst`.
void PayClearRewards(const Tables& rules, Player& player, const RefQuestMaster& quest, bool isFirst,
                     std::vector<QuestRewardDto>& paid) {
    constexpr int PlainChest = 1;
    for (const auto& row :
         RowsWhere(rules.QuestMasterItems->ClearRewards, &ClearRwardMaster::ClearRwardId, quest.ClearRewardId)) {
        // Rows of other types than First are paid at each clear, the first included. They carry
        // the chest id, while the first clear's rows keep 0.
        if (row->QuestDropType != QuestDropType::First) {
            Pay(player, paid, QuestRewardType::Clear, row->ItemCategoryId, row->ItemId, row->Count, PlainChest);
        } else if (isFirst) {
            Pay(player, paid, QuestRewardType::FirstClear, row->ItemCategoryId, row->ItemId, row->Count);
        }
    }
}

/// Works through one clear.
class Settlement {
public:
    Settlement(Call& call, const RefQuestMaster& quest, const QuestRun& run, const BattleRecordDto& record)
        : _call(call), _rules(call.Rules()), _quest(quest), _run(run), _record(record), _player(call), _progress(call) {
    }

    // The order matters. Clear rewards look at the cleared flag to tell a first clear, so they go
    // before Clear sets it; PayMissions needs it set, because a quest is Complete only once
    // cleared. ReportChanges goes last to take in what the growth of machina and party brought.
    QuestEndResponse Settle() {
        PayDropsAndClearRewards();
        _response.OpenQuestDtos = _progress.Clear(_quest);
        PayMissions();
        _response.UserExp = std::make_shared<UserExpDto>(_player.AddExp(_quest.UserExp));
        GrowMachina();
        GrowParty();

        ReportChanges(_response, _player, _progress);
        return _response;
    }

private:
    QuestRewardDto Pay(QuestRewardType type, ItemCategory category, int itemId, int count, int chestId = 0) {
        return Server::Pay(_player, _response.QuestRewardDtos, type, category, itemId, count, chestId);
    }

    void PayDropsAndClearRewards() {
        for (const Dropper& drop : _run.drops) {
            Pay(QuestRewardType::EnemyDrop, drop.ItemCategory, drop.ItemId, drop.Count, drop.ChestId);
        }
        // ResultOf makes the record when the quest has none, and a new record is not cleared, so a
        // quest without one is paid as a first clear.
        PayClearRewards(_rules, _player, _quest, !_progress.ResultOf(_quest).cleared, _response.QuestRewardDtos);
    }

    void PayMissions() {
        std::vector<int>& reached = _progress.ResultOf(_quest).missions;
        std::vector<int> justReached;
        std::vector<QuestRewardDto> paid;
        for (const Row<QuestMissionMaster>& mission : _progress.MissionsOf(_quest)) {
            if (std::ranges::count(reached, mission->SerialNumber) == 0 && IsReached(*mission)) {
                reached.push_back(mission->SerialNumber);
                justReached.push_back(mission->SerialNumber);
                paid.push_back(
                    Pay(QuestRewardType::MissionClear, mission->ItemCategory, mission->ItemId, mission->ItemNum));
            }
        }
        // Asked for after the loop, so that the goals just reached count towards IsComplete. Null
        // means that the quest has no side goals, and then there is no bonus either.
        _response.QuestMissionDto = _progress.DescribeMissions(_quest, justReached);
        if (!_response.QuestMissionDto) {
            return;
        }
        const auto bonus = FirstRow(_rules.MissionMasterItems->QuestMissionComplete,
                                    &QuestMissionCompleteMaster::QuestId, _quest.QuestId);
        // `paid` must hold something, or else each later clear of a complete quest would bring the
        // bonus again. With two of three goals reached before, the clear that reaches the third
        // pays it; the next one reaches nothing new and does not.
        if (bonus && !paid.empty() && _response.QuestMissionDto->IsComplete) {
            paid.push_back(Pay(QuestRewardType::MissionComplete, bonus->ItemCategory, bonus->ItemId, bonus->ItemNum));
        }
        _response.QuestMissionDto->QuestRewardDto = paid;
    }

    bool IsReached(const QuestMissionMaster& mission) const {
        // The value is read by type: a threshold for the counts, but a character id, an element or
        // a role for goals about the party.
        const int goal = mission.Value;
        const int ofElement = CountMembers([&](const auto& row) { return static_cast<int>(row.Element) == goal; });
        const int ofRole = CountMembers([&](const auto& row) { return static_cast<int>(row.MainRole) == goal; });
        switch (mission.Type) {
        case QuestMissionType::SkillCount:
            return _record.SkillCount >= goal;
        case QuestMissionType::TurnCount:
            // The one threshold that is an upper limit: with a goal of 10, a total of 10 rounds
            // still passes and 11 does not.
            return _record.TotalRound <= goal;
        case QuestMissionType::LinkCount:
            return _record.MaxLink >= goal;
        case QuestMissionType::NotContinuity:
            return _run.continues == 0 && _record.ContinueCount == 0;
        case QuestMissionType::AbilityCount:
            return _record.AbilityCount >= goal;
        case QuestMissionType::FeverCount:
            return _record.FeverCount >= goal;
        case QuestMissionType::MaxDamage:
            return _record.MaximumDamage >= goal;
        case QuestMissionType::AfterHp:
            return _record.LastHPRatio * Percent >= static_cast<float>(goal);
        case QuestMissionType::PlayCharacter:
            return CountMembers([&](const auto& row) { return row.Id == goal; }) > 0;
        case QuestMissionType::NotAttributeCharacter:
            return ofElement == 0;
        case QuestMissionType::AttributeCharacter:
            return ofElement > 0;
        case QuestMissionType::AttributeParty:
            // The whole party has to be of the element, a supporter's character included.
            return ofElement == std::ssize(_run.party);
        case QuestMissionType::NotTypeCharacter:
            return ofRole == 0;
        case QuestMissionType::TypeCharacter:
            return ofRole > 0;
        case QuestMissionType::SoloQuest:
            return !_record.IsMulti;
        case QuestMissionType::SelfParty:
            return std::ranges::all_of(_run.party, [&](const auto& member) { return IsOwn(member); });
        case QuestMissionType::BombCount:
            return BombsSetOff() >= goal;
        case QuestMissionType::ColorBonusCount:
            return _record.ColorBonusCount >= goal;
        }
        return false;
    }

    Row<PlayerCharacterMaster> RowOf(const PartyMemberData& member) const {
        return FirstRow(_rules.PCItem->PlayerCharacterMaster, &PlayerCharacterMaster::Id, member.CharaId);
    }

    int CountMembers(const std::function<bool(const PlayerCharacterMaster&)>& matches) const {
        return static_cast<int>(
            std::ranges::count_if(_run.party, [&](const auto& member) { return matches(*RowOf(member)); }));
    }

    int BombsSetOff() const {
        int count = 0;
        for (const PanelClashData& clash : _record.PanelClashes) {
            // Bomb panels are told by "Bom" in the name of the enum value, so renaming a value of
            // that enum can change what is counted.
            count += Engine::EnumName(clash.PanelType).find("Bom") != std::string_view::npos ? clash.ClashCount : 0;
        }
        return count;
    }

    bool IsOwn(const PartyMemberData& member) const { return member.OwnerUserId == _call.PlayerId(); }

    void GrowMachina() {
        // The group machina is taken from the party's first member; for an empty party the id is
        // 0. Without a row for the id, MachinaExp stays unset.
        const int machinaId = _run.party.empty() ? 0 : _run.party.front().GroupMachinaId;
        const GroupMachinaMasterItem& tables = *_rules.GroupMachinaItems;
        if (const auto machina = tables.GetMachina(machinaId)) {
            const auto levels =
                RowsWhere(tables.ExpTable(), &GroupMachinaExpTableMaster::ExpTableId, machina->ExpTableId);
            const Curve curve = CurveOf(levels, &GroupMachinaExpTableMaster::TotalNeed);
            _response.MachinaExp = std::make_shared<UserMachinaExpDto>(
                curve.Add(_player.Machina(machinaId).Exp, _quest.MatchingExp), machinaId);
        }
    }

    void GrowParty() {
        _response.Proficiency = std::make_shared<ResultProficiencyDto>();
        _response.ResultUser = std::make_shared<ResultUserDto>(_call.PlayerId(), _player.Profile().name);
        for (const PartyMemberData& member : _run.party) {
            _response.ResultUser->Party.push_back(
                {member.OwnerUserId, member.CharaId, member.DressId, member.Level, member.Rarity});
            if (!IsOwn(member)) {
                DescribeSupporter(member);
            } else if (_quest.PartyId == 0) {
                const auto levels = RowsWhere(_rules.ProficiencyMasterItems->ProficiencyMaster, &ProficiencyMaster::Id,
                                              RowOf(member)->ProficiencyId);
                const UserExpDto grown = CurveOf(levels, &ProficiencyMaster::Exp)
                                             .Add(_player.Proficiency(member.CharaId), _quest.Proficiency);
                _response.Proficiency->Party[member.CharaId] = grown;
                PayBondRewards(member.CharaId, levels, grown);
                _player.Unlock(member.CharaId);
            }
        }
    }

    /// What each bond level that the character has just reached gives it, by the rows that its proficiency window
    /// lists for that level.
    void PayBondRewards(int characterId, const Rows<ProficiencyMaster>& levels, const UserExpDto& grown) {
        for (const auto& level : levels) {
            // The levels passed are those whose start lies above the old total and at or below the
            // new one. Going from 50 to 130 with starts 0, 100 and 300 pays the level at 100; a
            // later gain from 130 does not pay it again, as 100 <= 130.
            if (level->Exp <= grown.BeforeExp || level->Exp > grown.AfterExp) {
                continue;
            }
            for (const auto& reward : _rules.ProficiencyMasterItems->ProficiencyRewardMaster) {
                if (reward->Id == level->Id && reward->Level == level->Level && reward->PatternId == characterId) {
                    _player.Grant({reward->ItemCategory, reward->ItemId}, reward->ItemNum);
                }
            }
        }
    }

    void DescribeSupporter(const PartyMemberData& member) {
        if (member.OwnerUserId == 0) {
            return;
        }
        _response.SupportUser =
            std::make_shared<SupportUserDto>(member.OwnerUserId, member.OwnerUserName, member.UserRank);
        // Read before the call is switched to the supporter, because the follow list wanted is the
        // caller's. Inside As a new Player is made for the same reason: `_player` was built for
        // the caller.
        _response.SupportUser->IsFollow = std::ranges::count(_call.Mine<Follows>().following, member.OwnerUserId) > 0;
        _call.As(member.OwnerUserId, [&] {
            _response.SupportUser->FriendCode = Player(_call).Friendcode();
            _response.SupportUser->LastLogin = _call.Mine<LoginHistory>().LastText();
        });
    }

    Call& _call;
    const Tables& _rules;
    const RefQuestMaster& _quest;
    const QuestRun& _run;
    const BattleRecordDto& _record;
    Player _player;
    QuestProgress _progress;
    QuestEndResponse _response;
};

} // namespace

std::vector<Dropper> RollDrops(Call& call, const RefQuestMaster& quest) {
    const ServerMasterItem& tables = *call.Rules().ServerItem;
    std::vector<Dropper> drops;
    for (const auto& enemy : RowsWhere(call.Rules().QuestMasterItems->Waves, &RefWaveMaster::WaveId, quest.WaveId)) {
        const auto chest = FirstRow(tables.EnemyDropMaster, [&](const EnemyDropMaster& row) {
            // Each row has its own roll, and the first that succeeds ends the search, so an enemy
            // leaves at most one chest. With two rows of rate 50, the second is tried only when
            // the first failed and has a chance of about 25 in 100.
            return row.EnemyId == enemy->EnemyId && call.Random(0, Percent) < row.Rate;
        });
        const auto prize =
            chest ? Draw(call, RowsWhere(tables.DropGroupMaster, &DropGroupMaster::ChestId, chest->ChestId)) : nullptr;
        if (prize) {
            drops.push_back(
                {nullptr, enemy->EnemyId, prize->ItemCategoryId, prize->ItemId, prize->Count, prize->ChestId});
        }
    }
    return drops;
}

QuestEndResponse SettleClear(Call& call, const RefQuestMaster& quest, const QuestRun& run,
                             const BattleRecordDto& record) {
    return Settlement(call, quest, run, record).Settle();
}

TutorialSkipResponse SettleSkip(Call& call, const Rows<RefQuestMaster>& quests) {
    Player player(call);
    QuestProgress progress(call);
    std::vector<QuestRewardDto> paid;
    for (const Row<RefQuestMaster>& quest : quests) {
        // Read afresh for each quest, so one that is listed twice is paid once: Clear has set the
        // flag by then.
        if (!progress.ResultOf(*quest).cleared) {
            PayClearRewards(call.Rules(), player, *quest, true, paid);
            progress.Clear(*quest);
        }
    }

    TutorialSkipResponse response;
    // One entry for each kind of reward, with the counts of all the quests added up.
    const auto kind = [](const QuestRewardDto& reward) {
        // Count is left out, as it is what gets added up. The same item as a Clear and as a
        // FirstClear reward stays in two entries, because the type differs.
        return std::tie(reward.QuestRewardType, reward.ItemCategory, reward.ItemId, reward.ChestId, reward.Special);
    };
    for (const QuestRewardDto& reward : paid) {
        const auto same = std::ranges::find_if(response.QuestRewardDtos,
                                               [&](const QuestRewardDto& kept) { return kind(kept) == kind(reward); });
        if (same != response.QuestRewardDtos.end()) {
            // Only the answer is merged; the rewards were already granted one by one. Two quests
            // that pay 100 and 50 of an item as the same kind give one entry of 150.
            same->Count += reward.Count;
        } else {
            response.QuestRewardDtos.push_back(reward);
        }
    }
    ReportChanges(response, player, progress);
    return response;
}

} // namespace Tamsel::Server
