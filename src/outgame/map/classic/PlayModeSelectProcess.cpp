/*
 * Shows the play mode menu while the process runs and turns the player's choice into a change of
 * scene. The menu answers through a callback bound at creation: cancelling goes back through the
 * map scene, while the other choices open team building or the lobby over it with the quest held
 * at that moment.
 */
#include "outgame/map/classic/PlayModeSelectProcess.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/reflect/Describe.h"
#include "outgame/map/classic/MapScene.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Map {

DESCRIBE(PlayModeSelectProcess) {
    OPTIONAL_FIELDS(_menuUI);
}

void PlayModeSelectProcess::WhenCreated() {
    if (_menuUI) {
        _menuUI->OnResult = Bind(this, &PlayModeSelectProcess::OnResult);
    }
}

void PlayModeSelectProcess::Begin() {
    if (_menuUI) {
        _menuUI->On();
    }
}

void PlayModeSelectProcess::End() {
    if (_menuUI) {
        _menuUI->Off();
    }
}

void PlayModeSelectProcess::Overwritten() {
    End();
}

Routine PlayModeSelectProcess::Resume(ParamArgumentsPtr) {
    // A resume that arrives when another process is current must not trigger the way back.
    if (IsCurrent()) {
        OnProcessBack();
    }
    co_return;
}

void PlayModeSelectProcess::OnResult(TeamBuild::EMultiplaySelectResult result) {
    using enum TeamBuild::EMultiplaySelectResult;
    switch (result) {
    case Cancel:
        if (const Ref<MapScene> scene = MapScene::Instance()) {
            scene->ProcessBack();
        }
        break;
    case Solo:
        GameSceneManager::Instance()->MoveNextOverlapScene(
            SceneID::TeamBuild, ParamArguments::Of({{TamselDefine::QuestDto, QuestDto}}), true, false);
        break;
    case Multi_RoomCreate:
        Log::Debug("Multi_RoomCreate");
        MoveToLobby(true, false);
        break;
    case Multi_RoomSearch:
        Log::Debug("Multi_RoomSearch");
        MoveToLobby(false, false);
        break;
    case Multi_DirectIN:
        Log::Debug("Multi_DirectIN");
        MoveToLobby(false, true);
        break;
    // Any other result leaves the menu as it is.
    default:
        break;
    }
}

void PlayModeSelectProcess::MoveToLobby(bool roomCreate, bool autoJoin) const {
    // Creating a room passes RoomCreate as true, searching and direct entry pass it as false.
    // AutoJoin is added for direct entry alone, so otherwise the key is absent, not false.
    const ParamArgumentsPtr args =
        ParamArguments::Of({{TamselDefine::QuestDto, QuestDto}, {TamselDefine::RoomCreate, roomCreate}});
    if (autoJoin) {
        args->Add(TamselDefine::AutoJoin, true);
    }
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::MultiPlayLobby, args, true, false);
}

} // namespace Tamsel::Map
