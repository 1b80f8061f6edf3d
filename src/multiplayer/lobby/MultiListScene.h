#pragma once

#include "multiplayer/lobby/MultiListData.h"
#include "outgame/home/common/HomeSceneBase.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/paging/UITabsCtrl.h"

namespace Tamsel::Multi {

/// The lobby of the co-operative battles: the open rooms and the player's own battles on two tabs, with a reload, a
/// search, a room-number search and the way to the shop. MultiListController, beside it, runs the flow.
class MultiListScene final : public Home::HomeSceneBase<MultiListScene> {
    DESCRIBED(MultiListScene, Component);

public:
    static constexpr const char* HeaderKey = "Multi";

    Event<> OnPushUpdateButton;
    Event<TabList> OnChangeTab;
    Event<int64_t> OnResultResponse;
    Event<std::shared_ptr<const MultiListResponse>> OnChangeListResponse;
    Event<> OnPushInputButton;
    Event<> OnPushSearchButton;
    Event<> OnPushTradeButton;

    void AwakeScene() override;
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void DisposeScene() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void Overwritten() override;
    bool InteraptBackButton() override { return false; }

    void SetTab(int tab);

private:
    UIButtonCtrl _updateButton;
    UITabsCtrl _tab;
    UIButtonCtrl _inputButton;
    UIButtonCtrl _searchButton;
    UIButtonCtrl _tradeButton;
};

} // namespace Tamsel::Multi
