#pragma once

#include "outgame/events/entrance/EventItemDispCtrl.h"
#include "outgame/events/tower/TermEventQuestDisp.h"

namespace Engine {
class Animator;
class ScrollView;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class PrefabPooler;
} // namespace Tamsel

namespace Tamsel::Events {

class ToworMapSD;

ENUM(FloorType, int32_t, None, Entrance, Quest, Story, Boss);

/// The tower of a tower event: its quests as floors from the entrance up to the roof, of which only those in view are
/// alive, the background that follows the scroll, the opening of a floor newly reached, and the guide on the highest.
class TowerMapManager : public Component {
    DESCRIBED(TowerMapManager, Component);

public:
    /// The template of a kind of floor; its height is the floor's.
    struct Floor {
        FloorType type = FloorType::None;
        Ref<TowerMapFloor> disp;

        RECORD(Floor, type, disp);
    };

    struct FloorInfo {
        int id = 0;
        FloorType type = FloorType::None;
        std::shared_ptr<Map::QuestData> quest;
        float altitude = 0;
        float height = 0;
        bool final = false;
    };

    /// The opening to play: the floor that was cleared, then the one that it opened.
    struct OpenDirectStack {
        Ref<AnimatorCtrl> _open;
        Ref<AnimatorCtrl> _clear;
        void SetOpen(Ref<AnimatorCtrl> open);
        void SetClear(Ref<AnimatorCtrl> clear);
    };

    Action<std::shared_ptr<Map::QuestData>> OnSelected;

    /// Builds the floors of these quests, which it sorts by stage and quest.
    void Init(std::vector<std::shared_ptr<Map::QuestData>>& quests);
    /// Shows the top; with `clear`, the quest just cleared, prepares the opening of what it opened.
    void Ready(const Row<RefQuestMaster>& clear);
    /// Shows the tokens the player holds now, which a screen laid over the tower may have changed.
    void RefreshShop() { _btnShop.Refresh(); }
    void FocusFloor(int index);
    void PlayOpen();
    void Dispose();

    bool Enable() const;
    void SetEnable(bool enable);
    bool IsPlaying() const { return static_cast<bool>(_thread) && _thread.IsRunning(); }
    bool ExistOpenDirect() const { return _openDirect.has_value(); }

    const std::vector<FloorInfo>& Floors() const { return _floors; }
    const std::vector<Ref<TowerMapFloor>>& DispedFloors() const { return _dispedFloor; }
    float TowerHeight() const { return _towerHeight; }
    const Ref<AnimatorCtrl>& Roof() const { return _roof; }
    const Ref<ToworMapSD>& SDCharacter() const { return _sdCharacter; }

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void MakeFloorInfos(std::vector<std::shared_ptr<Map::QuestData>>& quests);
    FloorType TypeOf(const Row<RefQuestMaster>& row, const RefQuestMaster& entrance) const;
    float HeightOf(FloorType type) const;
    void OnUpdateScroll();
    void AddFloorDisplay(const FloorInfo& floor);
    void ReleaseFloor(const Ref<TowerMapFloor>& floor) const;
    void KeepSD(const Ref<TowerMapFloor>& floor) const;
    void StandSD(const Ref<TowerMapFloor>& floor);
    void PlaceContent();
    void ShowSD();
    Routine OpenDirection();

    Ref<Animator> _enviromentPrefab;
    Ref<ToworMapSD> _sdCharaPrefab;
    Ref<AnimatorCtrl> _roof;
    Ref<ScrollView> _scroll;
    Ref<Node> _buttom;
    Ref<Node> _top;
    Ref<Node> _base;
    Ref<PrefabPooler> _pooler;
    std::vector<Floor> _floorSetting;
    std::vector<std::string> _floorDecorateKeys;
    EventShopBtnCtrl _btnShop;
    EventMissionBtnCtrl _btnOrder;
    float _buttomScreenRatio = 0.4f;
    bool _waitClearDirect = true;

    std::vector<FloorInfo> _floors;
    std::map<FloorType, Floor> _disps;
    Vec2 _screen{0};
    RoutineHandle _thread;
    Ref<Animator> _enviroment;
    Ref<ToworMapSD> _sdCharacter;
    std::optional<OpenDirectStack> _openDirect;
    int _sdMotionId = 0;
    float _towerHeight = 0;
    std::vector<Ref<TowerMapFloor>> _dispedFloor;
};

} // namespace Tamsel::Events
