#pragma once

#include "api/records/QuestRecords.h"
#include "app/process/BasseProcess.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Tamsel {
class AnimatorCtrl;
class HomeUIStaffAnchor;
class UIButtonObj;
} // namespace Tamsel

namespace Tamsel::Map {

namespace Event {
class EventMenuUI;
class EventStageHeaderUI;
} // namespace Event

/// The event map's first page: the running events, the one recommended, the ways to the raid, to the map of several
/// players and to the archive, and the guide who greets the player and speaks up again after a while.
class EventMenuProcess : public BasseProcess {
    DESCRIBED(EventMenuProcess, Component);

public:
    Routine Ready() override { return Ready(true); }
    Routine Ready(bool progress);
    void Begin() override;
    void End() override;
    void UpdateProcess() override;
    void Overwritten() override;
    void Pause() override { _leavingCounter = 0; }
    Routine Resume(ParamArgumentsPtr args) override;

    void OnSelectedCallBack(Row<WorldMapMaster> map);
    void PlayStuffVoice(const std::string& cue);
    void PlayRecomendedVoice();

    /// The least time left among the group's stages, or 0 where it has none.
    static Routine CheckEnableMap(int groupId, Action<int64_t> result);

    const Row<WorldMapMaster>& RecommendMap() const { return _recommendMap; }

private:
    void WhenCreated() override;
    Routine LoadRoutine();
    Routine MakeRecomended();
    void OnMenuUIVisible(bool visible);
    void UpdateUINode(const MapResponse& answer);
    void OnUIVisible(bool visible);
    void ReadyStaff();
    void OnTapStaff();
    void RemoveSideListeners() const;

    Ref<Event::EventMenuUI> _menuUI;
    UIButtonCtrl _recomendedBtn;
    Ref<AnimatorCtrl> _staffAnimator;
    Ref<HomeUIStaffAnchor> _staff;
    Ref<Event::EventStageHeaderUI> _recomendedUI;
    Ref<UIButtonObj> _raidBtn;
    Ref<UIButtonObj> _multiBtn;
    Ref<UIButtonObj> _archiveBtn;
    float _leavingVoiceSpanSec = 30;
    UIButtonCtrl _tapStuff;

    Row<WorldMapMaster> _recommendMap;
    Action<> _OnUIVisibleAction;
    std::shared_ptr<MapResponse> _MapDtos;
    float _leavingCounter = 0;
};

} // namespace Tamsel::Map
