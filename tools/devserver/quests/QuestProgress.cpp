/*
 * Answers from the player's stored results and the quest tables what is open and how far it has
 * been played. Being open is decided from the top down: a quest needs its stage open, and a stage
 * its map, each with its own period and clear condition. Statuses build on that, and those of maps
 * and stages are combined from their quests. Nothing derived is stored, so a recorded change shows
 * in the next question; only the time stays as it was at construction.
 */
#include "devserver/quests/QuestProgress.h"

#include "devserver/core/Call.h"
#include "engine/format/Format.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/server/ServerMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel::Server {

void QuestHistory::Begin(Call& call) {
    tutorialAhead = call.GetSwitches().introduction || !call.GetSwitches().finishedAccounts;
}

QuestProgress::QuestProgress(Call& call)
    : _call(call), _tables(*call.Rules().QuestMasterItems), _history(call.Mine<QuestHistory>()), _now(call.Now()) {}

// Null means that the quest has no record yet, which StatusOf tells apart from a record that is
// not cleared. The pointer leads into the results vector, so it must not be kept across a ResultOf
// that adds a record.
const QuestResult* QuestProgress::Find(int questId) const {
    return FindFirst(_history.results, &QuestResult::questId, questId);
}

QuestResult& QuestProgress::ResultOf(const RefQuestMaster& quest) {
    QuestResult* result = FindFirst(_history.results, &QuestResult::questId, quest.QuestId);
    return result ? *result : _history.results.emplace_back(quest.QuestId);
}

bool QuestProgress::IsCleared(const RefQuestMaster& quest) const {
    const QuestResult* result = Find(quest.QuestId);
    return result && result->cleared;
}

// A cleared result whose quest has no row in the tables is not counted, not even for group 0.
int QuestProgress::ClearedCount(int groupId) const {
    return static_cast<int>(std::ranges::count_if(_history.results, [&](const QuestResult& result) {
        const Row<RefQuestMaster> quest =
            result.cleared ? FirstRow(_tables.Questes, &RefQuestMaster::QuestId, result.questId) : nullptr;
        return quest && (groupId == 0 || quest->GroupId == groupId);
    }));
}

bool QuestProgress::IsCleared(int questId) const {
    const QuestResult* result = Find(questId);
    return result && result->cleared;
}

bool QuestProgress::HasAppeared(AppearType type, int value) const {
    const auto allCleared = [&](int RefQuestMaster::* column) {
        const Rows<RefQuestMaster> quests = RowsWhere(_tables.Questes, column, value);
        // all_of holds for an empty range, so without the first test a condition naming a map,
        // stage or quest without rows would count as met.
        return !quests.empty() && std::ranges::all_of(quests, [&](const auto& quest) { return IsCleared(*quest); });
    };
    // The switch stands in for the clear conditions alone: periods and item locks are tested
    // elsewhere and still hold, and a place of type None stays closed.
    if (_call.GetSwitches().openQuests && type != AppearType::None) {
        return true;
    }
    switch (type) {
    case AppearType::AllWays:
        return true;
    case AppearType::MapClear:
        return allCleared(&RefQuestMaster::GroupId);
    case AppearType::StageClear:
        return allCleared(&RefQuestMaster::StageId);
    case AppearType::StoryClear:
    case AppearType::QuestClear:
        return allCleared(&RefQuestMaster::QuestId);
    default:
        return false;
    }
}

bool QuestProgress::IsOpen(const WorldMapMaster& map) const {
    return IsInPeriod(map) && HasAppeared(map.AppearType, map.AppearValue);
}

// A stage or quest whose map or stage has no row (a table that was replaced without it) is not open.
bool QuestProgress::IsOpen(const StageMaster& stage) const {
    const Row<WorldMapMaster> map = _tables.Find(stage.GroupId);
    return map && IsOpen(*map) && IsInPeriod(stage) && HasAppeared(stage.AppearType, stage.AppearValue);
}

// The item lock is tested here and not for the stage itself, so a stage that still wants its key
// reads as open while its quests are locked.
bool QuestProgress::IsOpen(const RefQuestMaster& quest) const {
    const Row<StageMaster> stage = _tables.Find(quest.GroupId, quest.StageId);
    return stage && IsOpen(*stage) && !IsItemLocked(*stage) && IsInPeriod(quest) &&
           HasAppeared(quest.AppearType, quest.AppearValue);
}

bool QuestProgress::IsItemLocked(const StageMaster& stage) const {
    return stage.IsOpenItem && std::ranges::count(_history.unlockedStages, stage.StageId) == 0;
}

void QuestProgress::Unlock(const StageMaster& stage) {
    _history.unlockedStages.push_back(stage.StageId);
}

ProgressStatus QuestProgress::StatusOf(const WorldMapMaster& map) const {
    return IsOpen(map) ? Combined(RowsWhere(_tables.Questes, &RefQuestMaster::GroupId, map.GroupId))
                       : ProgressStatus::Locked;
}

ProgressStatus QuestProgress::StatusOf(const StageMaster& stage) const {
    return IsOpen(stage) ? Combined(RowsWhere(_tables.Questes, &RefQuestMaster::StageId, stage.StageId))
                         : ProgressStatus::Locked;
}

// Being open comes first, so even a cleared quest reads as Locked once its period is over. With
// three side goals, two reached give Cleared and three give Complete; a quest without side goals
// is Complete at its first clear, as 0 >= 0.
ProgressStatus QuestProgress::StatusOf(const RefQuestMaster& quest) const {
    const QuestResult* result = Find(quest.QuestId);
    if (!IsOpen(quest)) {
        return ProgressStatus::Locked;
    }
    if (!result || !result->cleared) {
        return result ? ProgressStatus::Progress : ProgressStatus::New;
    }
    return result->missions.size() >= MissionsOf(quest).size() ? ProgressStatus::Complete : ProgressStatus::Cleared;
}

ProgressStatus QuestProgress::Combined(const Rows<RefQuestMaster>& quests) const {
    const auto all = [&](auto holds) {
        return std::ranges::all_of(quests, [&](const auto& row) { return holds(*row); });
    };
    // This also catches a map or stage without quests, which is New because all_of holds for an
    // empty list.
    if (all([&](const RefQuestMaster& quest) { return !Find(quest.QuestId); })) {
        return ProgressStatus::New;
    }
    if (all([&](const RefQuestMaster& quest) { return StatusOf(quest) == ProgressStatus::Complete; })) {
        return ProgressStatus::Complete;
    }
    // A cleared quest that has since closed still counts here, though it kept the place from being
    // Complete above. One Complete and one Cleared quest give Cleared; one Cleared and one untried
    // give Progress.
    return all([&](const RefQuestMaster& quest) { return IsCleared(quest); }) ? ProgressStatus::Cleared
                                                                              : ProgressStatus::Progress;
}

Row<RefQuestMaster> QuestProgress::RequirePlayable(int groupId, int stageId, int questId) const {
    const Row<RefQuestMaster> quest = Require(_tables.Find(groupId, stageId, questId), ResultCode::QuestNotFound);
    Require(IsOpen(*quest), ResultCode::QuestNotFound);
    return quest;
}

Row<RefQuestMaster> QuestProgress::CurrentQuest() const {
    // The tutorial's maps come first: a player who has one of their quests still to clear plays it before the islands.
    const Row<RefQuestMaster> tutorial =
        !_history.tutorialAhead ? nullptr : FirstRow(_tables.Questes, [&](const RefQuestMaster& quest) {
            const Row<WorldMapMaster> map = _tables.Find(quest.GroupId);
            return map && map->MapType == MapType::Tutorial && IsOpen(quest) && !IsCleared(quest);
        });
    if (tutorial) {
        return tutorial;
    }
    const Rows<RefQuestMaster> story = RowsWhere(_tables.Questes, [&](const RefQuestMaster& quest) {
        const Row<WorldMapMaster> map = _tables.Find(quest.GroupId);
        return map && map->MapType == MapType::Story && map->Difficulty == Difficulty::Normal && IsOpen(quest);
    });
    const auto next = FirstRow(story, [&](const RefQuestMaster& quest) { return !IsCleared(quest); });
    // With open story quests but none uncleared, the last in table order is given; with none at
    // all, `next` is already null.
    return next || story.empty() ? next : story.back();
}

std::set<QuestProgress::Place> QuestProgress::OpenPlaces() const {
    std::set<Place> places;
    for (const Row<RefQuestMaster>& quest : _tables.Questes) {
        if (IsOpen(*quest)) {
            // A map or stage is named through its quests, with 0 for the levels below it: quest 7
            // in stage 3 of map 2 adds {2, 0, 0}, {2, 3, 0} and {2, 3, 7}. The set drops repeats
            // from quests that share a place, and a map without an open quest does not appear.
            places.insert({{quest->GroupId, 0, 0},
                           {quest->GroupId, quest->StageId, 0},
                           {quest->GroupId, quest->StageId, quest->QuestId}});
        }
    }
    return places;
}

std::vector<OpenQuestDto> QuestProgress::Clear(const RefQuestMaster& quest) {
    // Has to be taken before the flag is set, as the opened places are the difference between the
    // two sets. Clearing a quest again changes neither, so the list is then empty.
    const std::set<Place> before = OpenPlaces();
    ResultOf(quest).cleared = true;
    std::vector<OpenQuestDto> opened;
    for (const Place& place : OpenPlaces()) {
        if (!before.contains(place)) {
            opened.push_back(std::make_from_tuple<OpenQuestDto>(place));
        }
    }
    return opened;
}

Rows<QuestMissionMaster> QuestProgress::MissionsOf(const RefQuestMaster& quest) const {
    return RowsWhere(_call.Rules().ServerItem->QuestMissionMaster, &QuestMissionMaster::QuestId, quest.QuestId);
}

std::shared_ptr<QuestMissionDto> QuestProgress::DescribeMissions(const RefQuestMaster& quest,
                                                                 const std::vector<int>& justReached) const {
    const Rows<QuestMissionMaster> missions = MissionsOf(quest);
    if (missions.empty()) {
        return nullptr;
    }
    const QuestResult* result = Find(quest.QuestId);
    const auto described = std::make_shared<QuestMissionDto>();
    described->IsComplete = StatusOf(quest) == ProgressStatus::Complete;
    for (const Row<QuestMissionMaster>& mission : missions) {
        MissionStatus status = MissionStatus::None;
        // A serial number in `justReached` counts only if the record holds it too, so the caller
        // has to store it first.
        if (result && std::ranges::count(result->missions, mission->SerialNumber) > 0) {
            const bool isNew = std::ranges::count(justReached, mission->SerialNumber) > 0;
            status = isNew ? MissionStatus::FirestClear : MissionStatus::Clear;
        }
        const auto wording = FirstRow(_call.Rules().ServerItem->QuestMissionMessageMaster,
                                      &QuestMissionMessageMaster::QuestMission, mission->Type);
        described->QuestMissionResults.push_back(
            {mission->SerialNumber, status, wording ? Format(wording->Message, mission->Value) : ""});
        // Rewards are listed for reached and unreached goals alike; when a battle is settled,
        // PayMissions replaces this list by what was paid.
        described->QuestRewardDto.push_back({.QuestRewardType = QuestRewardType::MissionClear,
                                             .ItemCategory = mission->ItemCategory,
                                             .ItemId = mission->ItemId,
                                             .Count = mission->ItemNum});
    }
    return described;
}

} // namespace Tamsel::Server
