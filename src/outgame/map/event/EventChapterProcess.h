#pragma once

#include "api/records/QuestRecords.h"
#include "app/process/BasseProcess.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel {
class UIButtonObj;
} // namespace Tamsel

namespace Tamsel::Map {

/// The quests of the event map's stage. A quest that an item keeps shut asks before it spends the item.
class EventChapterProcess : public BasseProcess {
    DESCRIBED(EventChapterProcess, Component);

public:
    Routine Ready() override;
    void Begin() override;
    void End() override;
    void UpdateProcess() override {}
    Routine Resume(ParamArgumentsPtr args) override;

    void OnSelectedCallback(QuestDto quest);
    /// Back to the stages, of another map.
    void SwapRM(Row<WorldMapMaster> map);

    bool IsBusy() const { return static_cast<bool>(_thread) && _thread.IsRunning(); }
    void StartThread(Routine routine);

private:
    Routine LoadRoutine();
    Routine BuildList(std::shared_ptr<QuestResponse> answer);
    Routine StartItemLockedQuest(QuestDto quest);

    Ref<UIButtonObj> _raidBtn;
    Ref<UIButtonObj> _multiBtn;
    int _spanFrame = 3;
    int _disp = 5;
    RoutineHandle _thread;
};

/// The quests of a stage of a map for several players: the same list, set up apart.
class EventDifficultyProcess final : public EventChapterProcess {
    DESCRIBED(EventDifficultyProcess, EventChapterProcess);
};

} // namespace Tamsel::Map
