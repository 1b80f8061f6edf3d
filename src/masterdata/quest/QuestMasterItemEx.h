#pragma once

#include "masterdata/enums/QuestEnumsFwd.h"
#include "masterdata/quest/LineScenarioParamArguments.h"
#include "masterdata/table/Rows.h"

namespace Tamsel {

struct QuestDto;
struct StageDto;

// Held as rows; masterdata/quest/QuestRows.h and WaveRows.h have them.
struct ContinuityMaster;
struct QuestBGMaster;
struct RefQuestMaster;
struct StageMaster;
struct WaveDetailMaster;
struct WorldMapMaster;

/// What the tables in use say of a quest. Every quest may be null, and a missing row is null.
namespace QuestMasterItemEx {

inline constexpr const char* DefaultSkinName = "PanelSkinDefault";

Row<WorldMapMaster> Find(int groupId);
Row<StageMaster> Find(int groupId, int stageId);
Row<RefQuestMaster> Find(int groupId, int stageId, int questId);

// The rows that a server answer names by its GroupId, StageId and QuestId.
Row<WorldMapMaster> MakeMap(const auto& response) {
    return Find(response.GroupId);
}
Row<StageMaster> MakeStage(const auto& response) {
    return Find(response.GroupId, response.StageId);
}
Row<RefQuestMaster> MakeQuest(const auto& response) {
    return Find(response.GroupId, response.StageId, response.QuestId);
}

/// Unlike the group's GetFirstHitQuest, this falls back on nothing.
Row<RefQuestMaster> MakeFirstHitQuest(const auto& response) {
    return MakeQuest(response);
}

Row<WorldMapMaster> GetMap(const Row<RefQuestMaster>& quest);
Row<StageMaster> GetStage(const Row<RefQuestMaster>& quest);
Row<ContinuityMaster> GetContinuItem(const Row<RefQuestMaster>& quest);
Row<QuestBGMaster> GetBGMaster(const Row<RefQuestMaster>& quest);
Row<WaveDetailMaster> GetWaveDetail(const Row<RefQuestMaster>& quest, int wave);
std::string GetBGName(const Row<RefQuestMaster>& quest);
std::string GetPanelSkinName(const Row<RefQuestMaster>& quest);
bool IsBossQuest(const Row<RefQuestMaster>& quest);

/// Negative when `a` comes first, which the later quest does.
int Cmp(const RefQuestMaster& a, const RefQuestMaster& b);

/// The kind of screen that shows the map: Normal, Event, Character or TowerEvent.
MapType RoundMapType(const WorldMapMaster& map);

} // namespace QuestMasterItemEx

namespace QuestMasterEx {

bool IsTutorial(const Row<RefQuestMaster>& quest);
bool IsStory(const Row<RefQuestMaster>& quest);

/// The story scene's arguments for the quest: its story and its ids. Empty without a quest.
LineScenarioParamArguments ToLineScenarioParamArguments(const Row<RefQuestMaster>& quest);

} // namespace QuestMasterEx

namespace QuestDtoEx {

Row<RefQuestMaster> MakeQuest(const QuestDto& quest);
Row<StageMaster> MakeStage(const StageDto& stage);

} // namespace QuestDtoEx

} // namespace Tamsel
