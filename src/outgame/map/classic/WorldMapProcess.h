#pragma once

#include "app/process/BasseProcess.h"
#include "outgame/map/model/WorldMapData.h"

namespace Tamsel {
class UIPageScrollRect;
} // namespace Tamsel

namespace Tamsel::Map {

class MapBoxUI;
class WorldMapUI;

/// The world view: one box for each island in a paging carousel. A difficulty of a box opens that map.
class WorldMapProcess final : public BasseProcess, public IProcessInitializer {
    DESCRIBED(WorldMapProcess, Component);

public:
    void Begin() override {}
    void End() override;
    void UpdateProcess() override {}
    void Overwritten() override;
    void Pause() override;
    void Init(ParamArgumentsPtr args) override;

    void ClearMapBox();

    const std::vector<Ref<MapBoxUI>>& MapBoxes() const { return _mapBoxList; }

private:
    void OnDifficulty(const SelectMapData& pick);
    void Hide() const;

    Ref<WorldMapUI> _worldMapUI;
    Ref<UIPageScrollRect> _pageScrollRect;
    WorldMapDatas _worldMaps;
    int _focusMapId = 0;
    std::vector<Ref<MapBoxUI>> _mapBoxList;
};

} // namespace Tamsel::Map
