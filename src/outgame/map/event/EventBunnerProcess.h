#pragma once

#include "app/process/BasseProcess.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"

namespace Tamsel {
struct StageResponse;
class UIButtonObj;
} // namespace Tamsel

namespace Tamsel::Map {

/// The stages of the event map's map, as banners; one that an item keeps shut is opened with that item.
class EventBunnerProcess : public BasseProcess {
    DESCRIBED(EventBunnerProcess, Component);

public:
    Routine Ready() override { return Ready(true); }
    Routine Ready(bool progress);
    void Begin() override {}
    void End() override;
    void UpdateProcess() override {}
    Routine Resume(ParamArgumentsPtr args) override;

    void OnSelectedCallback(StageDto stage);
    /// The stages of another map, in place of these.
    void StageReload(Row<WorldMapMaster> map);
    Routine SwapAction();

    bool IsBusy() const { return static_cast<bool>(_thread) && _thread.IsRunning(); }
    void StartThread(Routine routine);
    void EndThread();

private:
    Routine LoadRoutine();
    Routine BuildList(std::shared_ptr<StageResponse> answer);
    Routine AddBunners(std::vector<StageDto> stages, int counter);
    Routine OpenItemLockedStage(StageDto stage);
    void Rebuild(std::shared_ptr<StageResponse> answer);

    Ref<UIButtonObj> _raidBtn;
    Ref<UIButtonObj> _multiBtn;
    int _spanFrame = 1;
    int _disp = 5;
    bool _sortEnable = true;
    RoutineHandle _thread;
};

} // namespace Tamsel::Map
