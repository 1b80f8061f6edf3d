/*
 * Drives the two sub-screens of team building, solo with a support list and co-operative without
 * one. Begin attaches the UI callbacks, a decision detaches them and goes either to the battle or
 * to the party editor, and Resume starts the sub-screen again after the return. Quest and chosen
 * support are not kept here but in TeamBuildScene, which both processes reach through its
 * instance.
 */
#include "outgame/party/teambuild/TeamSelectProcess.h"

#include "app/scene/GameSceneManager.h"
#include "app/scene/SceneID.h"
#include "engine/reflect/Describe.h"
#include "outgame/party/slots/PartySlotUI.h"
#include "outgame/party/support/FrendSelectUI.h"
#include "outgame/party/support/SupportPacks.h"
#include "outgame/party/teambuild/TeamBuildScene.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::TeamBuild {

namespace {

/// The party editor, over this screen.
void OpenPartyEditor(ParamArgumentsPtr args) {
    GameSceneManager::Instance()->MoveNextOverlapScene(SceneID::Party, std::move(args), true);
}

} // namespace

DESCRIBE(TeamSelectProcess) {
    FIELDS(_teamUI, _friendUI, _partyUI);
}

DESCRIBE(MultiTeamSelectProcess) {
    FIELDS(_teamSelectUI);
}

// Solo

void TeamSelectProcess::Begin() {
    // Handlers are attached before the UIs begin and the support request goes out, so an early
    // result already has a receiver.
    Lock(false);
    Owner().SetActive(true);
    _teamUI->Owner().SetActive(true);
    const Ref<TeamBuildScene> scene = TeamBuildScene::Instance();
    _teamUI->SetUp(scene ? scene->Quest() : nullptr);
    _teamUI->Begin();
    _friendUI->Owner().SetActive(true);
    // The quest is set before SendRequest, and Dispose clears the list first, so each Begin asks
    // for supports anew.
    _friendUI->Quest = scene ? scene->Quest() : nullptr;
    _friendUI->Dispose();
    _friendUI->SendRequest(false);
}

void TeamSelectProcess::Lock(bool lock) {
    // Locking works by removing the callbacks: input may still reach the UIs, but it no longer
    // leads to a decision or a change of support.
    if (lock) {
        _teamUI->OnResultCallBack = nullptr;
        _friendUI->OnPanelFocusChanged = nullptr;
    } else {
        _teamUI->OnResultCallBack = Bind(this, &TeamSelectProcess::OnTeamDecide);
        _friendUI->OnPanelFocusChanged = Bind(this, &TeamSelectProcess::OnSurpportCharaFocus);
    }
}

void TeamSelectProcess::OnSurpportCharaFocus(CharacterPack pack) {
    // The plate's own pack is refilled by the next list, so the slot and the start keep a copy of the chosen one.
    if (const auto* plate = dynamic_cast<const StatusUISurpportParamPack*>(pack.get()); plate && plate->UserInfo) {
        const auto copy = std::make_shared<StatusUISurpportParamPack>();
        // The record is copied too, not just the pack, so the choice shares nothing with the
        // plate. A pack that is not a support, or has no record, passes through unchanged, and
        // UseSurpport then records nobody.
        copy->Set(std::make_shared<SupportMemberData>(*plate->UserInfo));
        pack = copy;
    }
    _partyUI->SetFixFlame(TamselDefine::SupportOrderId, pack);
    _teamUI->ResetUI();
    if (const Ref<TeamBuildScene> scene = TeamBuildScene::Instance()) {
        scene->UseSurpport(pack);
    }
}

void TeamSelectProcess::OnTeamDecide(TeamSelectUI::EResult result) {
    // Locked before anything else, so a second press cannot start another jump or open the editor
    // twice.
    Lock(true);
    const Ref<TeamBuildScene> scene = TeamBuildScene::Instance();
    if (result == TeamSelectUI::EResult::Yes) {
        scene->NextProcess(TeamBuildScene::ProcessID::Puzzle);
        return;
    }
    OpenPartyEditor(ParamArguments::Of({{TamselDefine::MapId, scene->Quest()->GroupId}}));
}

void TeamSelectProcess::Dispose() {
    _teamUI->Dispose();
    _friendUI->Dispose();
    _teamUI->Owner().SetActive(false);
    _friendUI->Owner().SetActive(false);
    Owner().SetActive(false);
}

void TeamSelectProcess::End() {
    Dispose();
    Lock(true);
}

void TeamSelectProcess::Overwritten() {
    // Only the process on top of the stack is dismantled here.
    if (IsCurrent()) {
        Dispose();
    }
}

Routine TeamSelectProcess::Resume(ParamArgumentsPtr) {
    // Begin undoes both the hiding in Dispose and the lock from OnTeamDecide, so the player can
    // decide again after the editor closes.
    if (IsCurrent()) {
        Begin();
    }
    co_return;
}

// Multiplayer

Routine MultiTeamSelectProcess::Ready() {
    Owner().SetActive(true);
    _teamSelectUI->Owner().SetActive(true);
    const Ref<TeamBuildScene> scene = TeamBuildScene::Instance();
    // Set-up happens here, whereas the solo process does it in Begin. That is why Resume below has
    // to run Ready before Begin.
    _teamSelectUI->SetUp(scene ? scene->Quest() : nullptr);
    co_await BasseProcess::Ready();
}

void MultiTeamSelectProcess::Begin() {
    Lock(false);
    _teamSelectUI->Begin();
}

void MultiTeamSelectProcess::Lock(bool lock) {
    if (lock) {
        _teamSelectUI->OnResultCallBack = nullptr;
    } else {
        _teamSelectUI->OnResultCallBack = Bind(this, &MultiTeamSelectProcess::OnTeamDecide);
    }
}

void MultiTeamSelectProcess::OnTeamDecide(TeamSelectUI::EResult result) {
    Lock(true);
    if (result != TeamSelectUI::EResult::Yes) {
        OpenPartyEditor(nullptr);
        return;
    }
    // The result comes back through the battle jump. If it is false, Lock(false) reattaches the
    // callback and the player can try again. If it is true, the sub-screen stays locked while the
    // battle takes over.
    TeamBuildScene::Instance()->NextProcess(TeamBuildScene::ProcessID::Puzzle, Bind(this, [this](bool started) {
                                                _teamSelectUI->Retry();
                                                Lock(started);
                                            }));
}

void MultiTeamSelectProcess::Dispose() {
    _teamSelectUI->Dispose();
    _teamSelectUI->Owner().SetActive(false);
    Owner().SetActive(false);
}

void MultiTeamSelectProcess::End() {
    // Dispose hides the UI, and the lock then drops the callback, which is bound to this process.
    Dispose();
    Lock(true);
}

void MultiTeamSelectProcess::Overwritten() {
    if (IsCurrent()) {
        Dispose();
    }
}

Routine MultiTeamSelectProcess::Resume(ParamArgumentsPtr) {
    if (IsCurrent()) {
        // Begin must wait for Ready, which shows the nodes again and passes the scene's quest to
        // the UI.
        co_await Ready();
        Begin();
    }
}

} // namespace Tamsel::TeamBuild
