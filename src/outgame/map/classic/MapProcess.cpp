/*
 * Drives the view of one map and turns taps on it into moves to other sub-screens. Init stores the
 * arguments and has to come before Ready, which loads the map's data and has MapUI build the view;
 * Begin then plays the entry and jumps on to the focused stage. The steps share _lock and
 * _firstIn: Ready sets the first and clears the second, and whichever of Begin, LoadMap or Resume
 * follows decides when taps count again.
 */
#include "outgame/map/classic/MapProcess.h"

#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "outgame/map/classic/MapScene.h"
#include "outgame/map/classic/MapUI.h"
#include "outgame/map/model/MapDataManager.h"
#include "util/arguments/MapDefine.h"

namespace Tamsel::Map {

DESCRIBE(MapProcess) {
    FIELDS(UI);
}

void MapProcess::Init(ParamArgumentsPtr args) {
    _map = ParamArgumentsEx::Get<std::shared_ptr<MapData>>(args, MapDefine::MapData);
    _focusMapId = ParamArgumentsEx::Get<int>(args, MapDefine::FocusMapId);
    _focusStageId = ParamArgumentsEx::Get<int>(args, MapDefine::FocusStageId);
    _focusQuestId = ParamArgumentsEx::Get<int>(args, MapDefine::FocusQuestId);
    // Rewards kept from an earlier Init would otherwise go on to this one's stage.
    _rewards.reset();
    if (args && args->IsExist(MapDefine::Rewards)) {
        _rewards = ParamArgumentsEx::Get<std::vector<QuestRewardDto>>(args, MapDefine::Rewards);
    }
    UI->OnClickMap = Bind(this, &MapProcess::SelectMoveMap);
}

Routine MapProcess::Ready() {
    co_await BasseProcess::Ready();
    if (_map) {
        co_await _map->LoadStagesAndWait();
        co_await _map->LoadMapBgMaster();
    }
    co_await Until([] { return MasterManager::Instance()->IsMasterLoaded() && MasterManager::Current().PCItem; });
    UI->Owner().SetActive(true);
    InitUI();
    UI->SetFirstFrame("In");
    // The cleared _firstIn makes the next Begin play the entry and jump; until something clears
    // _lock, Tappable turns taps down.
    _lock = true;
    _firstIn = false;
}

void MapProcess::InitUI() {
    UI->Owner().SetActive(true);
    UI->Init(_map, Bind(this, &MapProcess::SelectScene));
    UI->InitSelectWorld(Bind(this, &MapProcess::SelectWorld));
}

void MapProcess::Begin() {
    UI->Owner().SetActive(true);
    if (_firstIn) {
        _lock = false;
    } else {
        UI->Play();
        // The lock opens only if this process is still current when the animation ends. If the
        // jump below has made the stage current by then, it stays shut.
        UI->OnAnimationEnd().Add(Bind(this, [this] { _lock = !IsCurrent(); }));
        _firstIn = true;
        JumpFixedPoint();
    }
    if (const Ref<MapScene> scene = MapScene::Instance(); scene && scene->Animator()) {
        scene->Animator()->Play("Map");
    }
}

void MapProcess::JumpFixedPoint() {
    const std::shared_ptr<StageData> stage = _map ? _map->FindStage(_focusStageId) : nullptr;
    // A focus stage that this map does not hold ends the jump here, with _rewards kept for a later
    // call.
    if (!stage) {
        return;
    }
    const ParamArgumentsPtr args =
        ParamArguments::Of({{MapDefine::StageData, stage}, {MapDefine::FocusQuestId, _focusQuestId}});
    if (_rewards) {
        args->Add(MapDefine::Rewards, *_rewards);
    }
    // Rewards are handed on once: a second jump, such as the one at the end of LoadMap, opens the
    // stage without them.
    _rewards.reset();
    MapScene::Instance()->NextProcess(MapScene::ProcessID::Stage, args);
}

bool MapProcess::Tappable() const {
    return IsCurrent() && !UI->IsPlaying() && !_lock;
}

void MapProcess::SelectScene(int, int stageId) {
    if (!Tappable()) {
        return;
    }
    MapScene::Instance()->NextProcess(MapScene::ProcessID::Stage,
                                      ParamArguments::Of({{MapDefine::StageData, _map->FindStage(stageId)},
                                                          {MapDefine::FocusQuestId, _focusQuestId}}));
}

void MapProcess::SelectWorld() {
    if (!Tappable()) {
        return;
    }
    MapScene::Instance()->NextProcess(
        MapScene::ProcessID::World,
        ParamArguments::Of({{MapDefine::WorldMapData, *MapDataManager::Instance()->WorldMaps()},
                            {MapDefine::FocusMapId, _focusMapId}}));
    UI->Owner().SetActive(false);
}

void MapProcess::SelectMoveMap(std::shared_ptr<MapData> map) {
    // An arrow or button without a map behind it leads nowhere.
    if (!Tappable() || !map) {
        return;
    }
    StartRoutine(LoadMap(std::move(map)));
}

Routine MapProcess::LoadMap(std::shared_ptr<MapData> map) {
    // Ready loads and shows whatever _map holds, so the new map has to be in place before it runs.
    // The view on screen is still the old one until Tidy.
    _map = std::move(map);
    co_await UI->PlayToEnd("Out");
    UI->Tidy();
    co_await Ready();
    // Ready has just cleared _firstIn and set _lock. Both are turned back here because this path
    // does not go through Begin.
    _firstIn = true;
    _lock = false;
    UI->ReshotAndDisable("In");
    JumpFixedPoint();
}

void MapProcess::Pause() {
    _lock = true;
    UI->Play("Out");
    UI->Owner().SetActive(false);
}

void MapProcess::Overwritten() {
    UI->Tidy();
    UI->Owner().SetActive(false);
}

Routine MapProcess::Resume(ParamArgumentsPtr) {
    // Rebuilds the whole view, since Ready leads to MapUI::Init. JumpFixedPoint is not called, so
    // coming back from a stage stays on the map.
    co_await Ready();
    _firstIn = true;
    UI->Play();
    UI->OnAnimationEnd().Add(Bind(this, [this] {
        if (IsCurrent()) {
            _lock = false;
        }
    }));
}

} // namespace Tamsel::Map
