#pragma once

#include "api/records/QuestRecords.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"

#include <set>

namespace Tamsel {
struct QuestMasterItem;
struct QuestMissionMaster;
} // namespace Tamsel

namespace Tamsel::Server {

class Call;

/// What a player has done in one quest.
struct QuestResult {
    int questId = 0;
    bool cleared = false;

    /// The serial numbers of the side goals that were reached.
    std::vector<int> missions;

    RECORD(QuestResult, questId, cleared, missions);
};

/// What is stored of a player's way through the maps.
struct QuestHistory {
    void Begin(Call& call);

    std::vector<QuestResult> results;
    std::vector<int> unlockedStages;

    /// The player began with the introduction ahead, and so with the tutorial maps' quests, the prologue, before the
    /// islands. A player whose introduction was behind them from the start has the prologue behind them too.
    bool tutorialAhead = false;

    RECORD(QuestHistory, results, unlockedStages, tutorialAhead);
};

/// Works out from the caller's history and the tables which maps, stages and quests are open, and how they stand.
class QuestProgress {
public:
    explicit QuestProgress(Call& call);

    ProgressStatus StatusOf(const WorldMapMaster& map) const;
    ProgressStatus StatusOf(const StageMaster& stage) const;
    ProgressStatus StatusOf(const RefQuestMaster& quest) const;

    /// It wants a key that the player has not spent on it yet.
    bool IsItemLocked(const StageMaster& stage) const;
    void Unlock(const StageMaster& stage);

    /// The quest, if the player may play it now; otherwise the request is refused.
    Row<RefQuestMaster> RequirePlayable(int groupId, int stageId, int questId) const;

    /// The first uncleared quest of the normal story, or else its last open one. Null when there is no story.
    Row<RefQuestMaster> CurrentQuest() const;

    /// The record of a quest, made if the player has not tried it before.
    QuestResult& ResultOf(const RefQuestMaster& quest);

    /// Records a clear and gives the maps, stages and quests that it opens.
    std::vector<OpenQuestDto> Clear(const RefQuestMaster& quest);

    Rows<QuestMissionMaster> MissionsOf(const RefQuestMaster& quest) const;

    /// How many quests have been cleared: of one map, or of all for group 0.
    int ClearedCount(int groupId = 0) const;
    bool IsCleared(int questId) const;

    /// Null for a quest without side goals. Those in `justReached` are marked as cleared for the first time.
    std::shared_ptr<QuestMissionDto> DescribeMissions(const RefQuestMaster& quest,
                                                      const std::vector<int>& justReached = {}) const;

private:
    using Place = std::tuple<int, int, int>;

    const QuestResult* Find(int questId) const;
    bool IsCleared(const RefQuestMaster& quest) const;
    bool HasAppeared(AppearType type, int value) const;
    bool IsOpen(const WorldMapMaster& map) const;
    bool IsOpen(const StageMaster& stage) const;
    bool IsOpen(const RefQuestMaster& quest) const;
    ProgressStatus Combined(const Rows<RefQuestMaster>& quests) const;
    std::set<Place> OpenPlaces() const;

    template <class Row> bool IsInPeriod(const Row& row) const { return row.From <= _now && _now <= row.To; }

    Call& _call;
    const QuestMasterItem& _tables;
    QuestHistory& _history;
    Engine::DateTimeOffset _now;
};

} // namespace Tamsel::Server
