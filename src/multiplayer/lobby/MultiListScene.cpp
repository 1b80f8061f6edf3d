/*
 * Turns the lobby screen's buttons, tabs and opening arguments into events, and shows or hides the
 * screen as it is entered, covered and resumed. ReadyScene does the wiring and runs both at the
 * entry and from Resume. DisposeScene is its counterpart and also serves Overwritten, so a covered
 * lobby is disposed and a resumed one is made ready again.
 */
#include "multiplayer/lobby/MultiListScene.h"

#include "engine/reflect/Describe.h"
#include "multiplayer/lobby/MultiListController.h"
#include "outgame/home/common/HomeCommon.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Multi {

DESCRIBE(MultiListScene) {
    FIELDS(_updateButton, _tab, _inputButton, _searchButton, _tradeButton);
}

void MultiListScene::AwakeScene() {
    _tab.Init();
    // The tab control gets its handler in ReadyScene; a selection made before that raises no
    // OnChangeTab.
    _tab.Set(0);
}

Routine MultiListScene::ReadyScene(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::ReadyScene(args);
    Owner().SetActive(true);
    if (args) {
        // The two arguments are independent, and both events may be raised in one pass. Listeners
        // must have subscribed before this point, or they miss the answer that was handed over.
        if (args->IsExist(TamselDefine::BattleId)) {
            OnResultResponse(ParamArgumentsEx::Get<int64_t>(args, TamselDefine::BattleId));
        }
        if (args->IsExist(TamselDefine::MultiList)) {
            OnChangeListResponse(ParamArgumentsEx::Find<MultiListResponse>(args, TamselDefine::MultiList));
        }
    }
    _updateButton.SetListener(Bind(this, [this] { OnPushUpdateButton(); }));
    _tab.OnChangeTab = Bind(this, [this](int tab) { OnChangeTab(static_cast<TabList>(tab)); });
    _inputButton.SetListener(Bind(this, [this] { OnPushInputButton(); }));
    _searchButton.SetListener(Bind(this, [this] { OnPushSearchButton(); }));
    _tradeButton.SetListener(Bind(this, [this] { OnPushTradeButton(); }));
}

void MultiListScene::StartScene() {
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
    HomeSceneCommon::StartScene();
}

void MultiListScene::DisposeScene() {
    // The controller is disposed while the node is still active; the node is switched off last.
    if (const Ref<MultiListController> controller = Owner().GetComponent<MultiListController>()) {
        controller->Dispose();
    }
    Owner().SetActive(false);
}

Routine MultiListScene::Resume(ParamArgumentsPtr args) {
    co_await HomeSceneCommon::Resume(args);
    // Overwritten switched the node off and disposed the controller; this switches the node on
    // again, reads the new arguments and sets the handlers afresh.
    co_await ReadyScene(args);
    // The screen that lay above had its own title.
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
}

void MultiListScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    DisposeScene();
}

void MultiListScene::SetTab(int tab) {
    _tab.Set(tab);
}

} // namespace Tamsel::Multi
