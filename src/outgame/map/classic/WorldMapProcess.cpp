/*
 * Builds a carousel page for each island handed to Init and turns to the one holding the focused
 * map. Picking a difficulty in a box passes its map to the scene's map process. End, Overwritten
 * and Pause merely hide the view; the boxes stay until the next Init clears and rebuilds them.
 */
#include "outgame/map/classic/WorldMapProcess.h"

#include "engine/reflect/Describe.h"
#include "outgame/map/classic/MapScene.h"
#include "outgame/map/model/MapDataManager.h"
#include "outgame/map/widgets/MapBoxUI.h"
#include "ui/paging/UIPageScrollRect.h"
#include "util/arguments/MapDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Map {

DESCRIBE(WorldMapProcess) {
    FIELDS(_worldMapUI, _pageScrollRect);
}

void WorldMapProcess::Init(ParamArgumentsPtr args) {
    _worldMaps = ParamArgumentsEx::Get<WorldMapDatas>(args, MapDefine::WorldMapData);
    _focusMapId = ParamArgumentsEx::Get<int>(args, MapDefine::FocusMapId);
    ClearMapBox();
    // If no island holds the focused map, the first page is shown; if several do, the last of them
    // wins.
    int focus = 0;
    for (int i = 0; i < static_cast<int>(_worldMaps.size()); ++i) {
        const std::shared_ptr<WorldMapData>& island = _worldMaps[i];
        if (std::ranges::find(island->Maps(), _focusMapId, &MapDto::GroupId) != island->Maps().end()) {
            focus = i;
        }
        const Ref<MapBoxUI> box = _worldMapUI->CreateMapBoxUI();
        _mapBoxList.push_back(box);
        StartRoutine(box->InitMapBoxUI(island));
        UntilDisabled(box->OnDifficultyButton().Add(this, &WorldMapProcess::OnDifficulty));
        // The index is copied into the handler and matches the order in which boxes are created,
        // so a tap names its own page.
        UntilDisabled(box->OnMapTap().Add(Bind(this, [this, i] { _pageScrollRect->OnTap(i); })));
    }
    // Comes after the loop because the page to move to must already exist.
    _pageScrollRect->ForceMovePosition(focus);
    _worldMapUI->Owner().SetActive(true);
}

void WorldMapProcess::OnDifficulty(const SelectMapData& pick) {
    const auto args = ParamArguments::Of(
        {{MapDefine::MapData, MapDataManager::Instance()->FindMap(pick.MapId)}, {MapDefine::FocusMapId, pick.MapId}});
    if (const Ref<MapScene> scene = MapScene::Instance()) {
        scene->ChangeProcess(MapScene::ProcessID::Map, args);
    }
}

void WorldMapProcess::ClearMapBox() {
    for (const Ref<MapBoxUI>& box : _mapBoxList) {
        if (box) {
            // Out of the carousel at once: it counts its pages by its children, and the new boxes follow this frame.
            const Ref<Node> node(&box->Owner());
            node->SetParent(Ref<Node>(&Owner()));
            ComponentEx::Discard(node);
        }
    }
    _mapBoxList.clear();
}

void WorldMapProcess::Hide() const {
    _worldMapUI->Owner().SetActive(false);
}

void WorldMapProcess::End() {
    Hide();
}

void WorldMapProcess::Overwritten() {
    Hide();
}

void WorldMapProcess::Pause() {
    Hide();
}

} // namespace Tamsel::Map
