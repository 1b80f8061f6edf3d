#pragma once

#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel {
class ItemSellWindow;
} // namespace Tamsel

namespace Tamsel::Inventory {

class InventoryModel;
class InventoryUI;
class InventoryUIController;

/// The inventory: everything that the player owns, in five tabs, with the sales of exchange mode.
class InventoryScene final : public Home::HomeSceneBase<InventoryScene> {
    DESCRIBED(InventoryScene, Component);

public:
    void AwakeScene() override {}
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void Overwritten() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void DisposeScene() override;

    const std::shared_ptr<InventoryUIController>& Controller() const { return _uiController; }

private:
    Ref<InventoryUI> _ui;
    std::shared_ptr<ItemSellWindow> _detail;
    Ref<Node> _illustDetail;
    std::shared_ptr<InventoryUIController> _uiController;
    std::shared_ptr<InventoryModel> _model;
};

} // namespace Tamsel::Inventory
