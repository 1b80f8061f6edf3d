#pragma once

#include "app/process/ProcessManager.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "outgame/map/event/EventMapMode.h"

namespace Tamsel {
class PrefabPooler;
} // namespace Tamsel

namespace Tamsel::Map {

namespace Event {
class EventMapUIMgr;
} // namespace Event

/// The event map: the running events, the stages of one event's map and the quests of one stage, for events, growth
/// maps, raids and maps of several players. A chosen quest goes on to team building, or to its story.
class EventScene final : public Home::HomeSceneBase<EventScene> {
    DESCRIBED(EventScene, Component);

public:
    using Mode = EventMapMode;
    NESTED_ENUM(ProcessID, int32_t, EventMaps, EventStage, EventChapter, EventDifficulty, End);

    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    void Overwritten() override;
    void Pause() override;
    Routine Resume(ParamArgumentsPtr args) override;
    bool InteraptBackButton() override { return ProcessBack(); }

    void NextProcess(ProcessID id);
    /// Goes back one sub-screen; false when there is none to go back to.
    bool ProcessBack();
    /// Hands the quest to team building, or a story quest to its story.
    void JumpQuest(std::shared_ptr<QuestDto> quest);

    void StartThread(Routine routine);
    void StopThread();

    const Ref<Event::EventMapUIMgr>& UIMgr() const { return _uiMgr; }
    Mode MapMode() const;
    /// The set of lists that `Map` needs.
    Mode CalcMapMode() const;
    const Tamsel::ProcessManager& ProcessManager() const { return _procMgr; }

    bool QuestCleared() const { return _questCleared; }
    void SetQuestCleared(bool cleared) { _questCleared = cleared; }

    Row<WorldMapMaster> Map;
    std::shared_ptr<StageDto> Stage;
    std::shared_ptr<QuestDto> Quest;
    bool JumpIn = false;
    Row<WorldMapMaster> RaidMap;
    Row<WorldMapMaster> MultiMap;

private:
    void AwakeScene() override;
    void EachFrame() override;
    Routine NextProcessRoutine(ProcessID id);
    Routine BackRoutine();
    void ShowCommonMenu() const;

    Ref<PrefabPooler> _pooler;
    Ref<Event::EventMapUIMgr> _uiMgr;
    Tamsel::ProcessManager _procMgr;
    bool _questCleared = false;
    RoutineHandle Thread;
};

} // namespace Tamsel::Map
