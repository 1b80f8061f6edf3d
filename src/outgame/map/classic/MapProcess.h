#pragma once

#include "app/process/BasseProcess.h"
#include "masterdata/dto/QuestDtos.h"
#include "outgame/map/model/MapData.h"

namespace Tamsel::Map {

class MapUI;

/// One map: its look, a point for each stage, the character marker, and the island's header. On its first start it
/// goes on by itself to the stage it was asked to show.
class MapProcess final : public BasseProcess, public IProcessInitializer {
    DESCRIBED(MapProcess, Component);

public:
    Routine Ready() override;
    void Begin() override;
    void End() override {}
    void UpdateProcess() override {}
    void Overwritten() override;
    void Pause() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void Init(ParamArgumentsPtr args) override;

    void SelectScene(int groupId, int stageId);
    void SelectWorld();
    void SelectMoveMap(std::shared_ptr<MapData> map);
    Routine LoadMap(std::shared_ptr<MapData> map);
    void JumpFixedPoint();
    void InitUI();

    bool Lock() const { return _lock; }
    bool FirstIn() const { return _firstIn; }
    const std::shared_ptr<MapData>& Map() const { return _map; }

    Ref<MapUI> UI;

private:
    /// Taps count only on the current, resting, unlocked map.
    bool Tappable() const;

    bool _lock = false;
    bool _firstIn = true;
    std::shared_ptr<MapData> _map;
    int _focusMapId = 0;
    int _focusStageId = 0;
    int _focusQuestId = 0;
    std::optional<std::vector<QuestRewardDto>> _rewards;
};

} // namespace Tamsel::Map
