#pragma once

#include "masterdata/dto/QuestDtos.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"
#include "outgame/map/model/WorldMapData.h"
#include "util/arguments/ParamArguments.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Map {

class StoryMapMapController;
class StoryMapMapImageController;
class StoryMapWorldController;

/// Decides on entry between the island world and one map, switches between them, holds taps while presentations run,
/// and hands a chosen quest on to its story, to team building or straight to its battle.
class StoryMapController : public Component {
    DESCRIBED(StoryMapController, Component);

public:
    Routine Init(ParamArgumentsPtr args);
    Routine LoadQuestInfo(ParamArgumentsPtr args);
    Routine MoveMapAndLoad(ParamArgumentsPtr args, int mapId);
    Routine MoveMap(ParamArgumentsPtr args, int mapId);
    Routine MoveWorldAndLoad(ParamArgumentsPtr args, WorldMapDatas worldMaps, int mapId);
    Routine MoveWorld(ParamArgumentsPtr args, WorldMapDatas worldMaps, int mapId);
    Routine MapPerform();
    Routine WorldPerform();
    void OnSelectMapData(SelectMapData data);
    void OnMoveMap(int mapId);
    void OnTapStage(int index);
    void OnSelectScenario(Row<RefQuestMaster> quest);
    void OnSelectQuest(QuestDto dto);

    void SetIsLock(bool lock);
    bool IsLock() const { return _isLock; }

private:
    void WhenDisabled() override;
    static Row<RefQuestMaster> NextQuest();
    static void SetLoading(bool loading);
    Routine AfterOutAnimation(Routine next);

    Ref<StoryMapWorldController> _worldController;
    Ref<StoryMapMapController> _mapController;
    Ref<StoryMapMapImageController> _mapImageController;
    Ref<AnimatorCtrl> _storyMapAnimator;
    std::optional<QuestDto> _savedQuestDto;
    bool _isLock = false;
};

} // namespace Tamsel::Map
