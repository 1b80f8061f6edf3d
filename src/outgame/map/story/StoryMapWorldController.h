#pragma once

#include "outgame/map/model/WorldMapData.h"
#include "outgame/map/widgets/MapBoxUI.h"
#include "util/arguments/ParamArguments.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {
class UIPageScrollRect;
} // namespace Tamsel

namespace Tamsel::Map {

/// The islands as a paging carousel of island boxes. Announces a newly opened island once it has scrolled to it.
class StoryMapWorldController : public AnimatorCtrl {
    DESCRIBED(StoryMapWorldController, AnimatorCtrl);

public:
    Routine Init(ParamArgumentsPtr args);
    Routine Perform();
    void Enable();
    void Disable(Action<> onComplete = {});
    void ClearMapBox();
    Routine InitMaps();
    Routine WaitRewardWindow();
    Routine WaitScrollNewMap();
    Routine WaitOpenMapAnimation();
    Routine WaitOpenDialog();
    void OnSelectMapData(SelectMapData mapData, const std::shared_ptr<WorldMapData>& island, int index);
    void OnTapMap(const std::shared_ptr<WorldMapData>& island, int index);

    void SetIsLock(bool lock) { _isLock = lock; }
    int FocusMapId() const { return _focusMapId; }
    const std::vector<Ref<MapBoxUI>>& MapBoxes() const { return _mapBoxList; }

    /// The player opens a map.
    Event<SelectMapData>& OnSelectMap() { return _selectMapSubject; }

private:
    bool HasOpening() const { return _openQuests && !_openQuests->empty(); }

    /// The number of leading islands none of whose maps is that one: the island's page.
    int IndexOfMap(int mapId) const;
    static int FirstMapOf(const WorldMapData& island);
    void OnPageReached(int page);

    Ref<WorldMapUI> _worldMapUI;
    Ref<UIPageScrollRect> _pageScrollRect;
    Ref<Node> _foregroundMask;
    WorldMapDatas _worldMapData;
    int _focusMapId = -1;
    std::optional<std::vector<QuestRewardDto>> _rewards;
    std::optional<std::vector<OpenQuestDto>> _openQuests;
    std::vector<Ref<MapBoxUI>> _mapBoxList;
    bool _isLock = false;
    Event<SelectMapData> _selectMapSubject;

    /// What waits for the carousel to come to rest, besides the focus.
    Event<int> _finishMove;
};

} // namespace Tamsel::Map
