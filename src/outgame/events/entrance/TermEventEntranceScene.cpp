/*
 * Loads an event's entrance prefab by map id, puts it under the scene and lets the manager on it
 * fill and animate the content. ReadyScene builds or reuses the entrance, StartScene plays it in,
 * and Overwritten and Resume switch the node off and on around a screen laid above. The manager
 * and the remembered map id belong together: Release clears both, and a new id is stored only once
 * its manager exists.
 */
#include "outgame/events/entrance/TermEventEntranceScene.h"

#include "app/main/MainDialogs.h"
#include "app/main/MainServices.h"
#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "masterdata/dto/QuestDtos.h"
#include "outgame/events/entrance/TermEventEntransManager.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/factories/IncreaseDispFactory.h"
#include "util/arguments/TamselDefine.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Events {

DESCRIBE(TermEventEntranceScene) {}

Routine TermEventEntranceScene::ReadyScene(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    co_await HomeSceneCommon::ReadyScene(args);

    std::shared_ptr<MapDto> dto;
    if (args && args->IsExist(TamselDefine::MapDto)) {
        dto = ParamArgumentsEx::Get<std::shared_ptr<MapDto>>(args, TamselDefine::MapDto);
    }
    // A map record passed in the arguments takes precedence over a plain map id.
    int mapId = dto ? dto->GroupId : ParamArgumentsEx::Get<int>(args, TamselDefine::MapId);
    // An id below 1 means the entrance already built: after map 12, an id of 0 leads to 12 again.
    if (mapId < 1 && _manager) {
        mapId = _memMapID;
    }
    if (const Ref<IncreaseDispFactory> increase = MainServices::IncreaseDispFactory()) {
        increase->SetEvent(mapId);
    }

    // The same event keeps its loaded entrance; another id, or no manager, builds a new one.
    if (_memMapID != mapId || !_manager) {
        Release();
        // The cell is shared with the load callback, which signals the end of the load even when
        // there is no asset. The handle is therefore tested below.
        const Cell<bool> loaded(false);
        _abPrefab.Load(Format(EntrancePathFormat, mapId), [loaded](const AssetHandle<Node>&) { loaded.Set(true); });
        co_await Until([loaded] { return *loaded; });
        const AssetHandle<Node> prefab = _abPrefab.Resource();
        const Ref<Node> made = prefab ? Instantiate(prefab, Ref<Node>(&Owner())) : nullptr;
        _manager = made ? made->GetComponent<TermEventEntransManagerBase>() : nullptr;
        if (!_manager) {
            // A prefab without the manager component is of no use, so its node is removed before
            // the scene gives up.
            if (made) {
                Destroy(*made);
            }
            Fail();
            co_return;
        }
        _memMapID = mapId;
    }
    // This runs for a reused entrance as well, so its content is filled afresh. The record may be
    // null here; the manager then looks for it by the id.
    co_await _manager->Ready(_memMapID, dto);
    if (!_manager->Valid()) {
        Fail();
        co_return;
    }
    const Ref<Camera> camera = Home::HomeCommon::Instance()->CommonCamera();
    // Inactive nodes are included, so a canvas that is switched on later already has the camera.
    for (const Ref<Canvas>& canvas : _manager->Owner().GetComponentsInChildren<Canvas>(Inactive::Include)) {
        canvas->SetCamera(camera);
    }
}

// Takes the loading display down, reports the error and leaves for the event map. It does not end
// the caller, which has to return by itself.
void TermEventEntranceScene::Fail() {
    MainServices::SetNowLoading(false);
    MainDialogs::ShowError(NotFound);
    GameSceneManager::Instance()->MoveNextScene(SceneID::EventMap, nullptr, true);
}

void TermEventEntranceScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader("World");
    }
    if (_manager) {
        _manager->PlayIn();
    }
}

void TermEventEntranceScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    Owner().SetActive(false);
}

Routine TermEventEntranceScene::Resume(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    co_await HomeSceneCommon::Resume(args);
    // The screen that lay above took the header.
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader("World");
    }
    // A purchase in the event's shop changes the count on its button.
    if (_manager) {
        _manager->Refresh();
    }
}

// Steps in only when the previous scene is the event tower map, and then leads to Home; otherwise
// it returns false and moves nowhere.
bool TermEventEntranceScene::InteraptBackButton() {
    const Ref<GameSceneManager> scenes = GameSceneManager::Instance();
    if (scenes->PreScene() != SceneID::EventTowerMap) {
        return false;
    }
    scenes->MoveOverlapScene(SceneID::Home, nullptr, true);
    return true;
}

void TermEventEntranceScene::Release() {
    if (_manager) {
        // The instance goes before the prefab it was made from is unloaded.
        Destroy(_manager->Owner());
    }
    _manager = nullptr;
    _abPrefab.Unload();
    _memMapID = 0;
}

} // namespace Tamsel::Events
