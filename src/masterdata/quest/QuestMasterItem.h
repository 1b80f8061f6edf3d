#pragma once

#include "masterdata/table/IMasterItem.h"

namespace Tamsel {

// Held as rows; masterdata/quest/QuestRows.h and WaveRows.h have them.
struct BattleEventMaster;
struct ClearRwardMaster;
struct ConditionMaster;
struct ContinuityMaster;
struct MapBGMaster;
struct OpenItemMaster;
struct QuestBGMaster;
struct QuestPanelSkinMaster;
struct RefQuestMaster;
struct RefWaveMaster;
struct SoundWaveMaster;
struct StageMaster;
struct TimeConditionMaster;
struct VictoryCondMaster;
struct WaveDetailMaster;
struct WorldItemIncreaseRateMaster;
struct WorldMapMaster;

/// The tables of maps, their stages and quests, and the battles fought there.
struct QuestMasterItem : IMasterItem {
    /// A stage and its quests, in table order.
    struct StageData {
        Row<StageMaster> Stage; ///< Null when only its quests have rows.
        RowMap<int, RefQuestMaster> Quests;

        Row<RefQuestMaster> GetQuest(int questId) const { return RowAt(Quests, questId); }
        Row<RefQuestMaster> First() const { return Quests.empty() ? nullptr : Quests.front().second; }
    };

    /// A map and its stages, in table order.
    struct MapData {
        Row<WorldMapMaster> Map; ///< Null when only its quests have rows.
        Engine::OrderedMap<int, std::shared_ptr<StageData>> Stages;

        std::shared_ptr<const StageData> GetStageData(int stageId) const { return RowAt(Stages, stageId); }
        std::shared_ptr<const StageData> First() const { return Stages.empty() ? nullptr : Stages.front().second; }
    };

    Rows<WorldMapMaster> Maps;
    Rows<StageMaster> Stages;
    Rows<RefQuestMaster> Questes;
    Rows<RefWaveMaster> Waves;
    Rows<WaveDetailMaster> WaveDetails;
    Rows<SoundWaveMaster> SoundWaves;
    Rows<QuestBGMaster> BG;
    Rows<QuestPanelSkinMaster> PanelSkin;
    Rows<OpenItemMaster> OpenItems;
    Rows<ConditionMaster> Conditions;
    Rows<TimeConditionMaster> TimeConditions;
    Rows<MapBGMaster> MapBGs;
    Rows<ClearRwardMaster> ClearRewards;
    Rows<Tamsel::ContinuityMaster> ContinuityMaster;
    Rows<BattleEventMaster> Events;
    Rows<VictoryCondMaster> VictoryConds;
    Rows<WorldItemIncreaseRateMaster> EventIncreaseMaster;

    void OnLoaded() override;

    Row<WorldMapMaster> Find(int groupId) const;
    Row<StageMaster> Find(int groupId, int stageId) const;
    Row<RefQuestMaster> Find(int groupId, int stageId, int questId) const;

    std::shared_ptr<const MapData> GetMapData(int mapId) const { return Share(EntryAt(_maps, mapId)); }
    std::shared_ptr<const StageData> GetStageData(int mapId, int stageId) const;

    /// That quest; failing that, the first of its stage; failing the stage, the first of the map.
    Row<RefQuestMaster> GetFirstHitQuest(int groupId, int stageId, int questId) const;

    LARGE_RECORD(QuestMasterItem, Maps, Stages, Questes, Waves, WaveDetails, SoundWaves, BG, PanelSkin, OpenItems,
                 Conditions, TimeConditions, MapBGs, ClearRewards, ContinuityMaster, Events, VictoryConds,
                 EventIncreaseMaster);
    static void Refine(Engine::Describer<QuestMasterItem>& type);

private:
    Engine::OrderedMap<int, MapData> _maps;
};

} // namespace Tamsel
