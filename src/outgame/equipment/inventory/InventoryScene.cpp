/*
 * Runs the inventory screen. ReadyScene waits for the base scene, the player's data and the master
 * data, then hands the model and the view to a new controller, which fills the list. Overwritten
 * hides the screen while another covers it, and Resume shows it again and has the controller
 * reread the list.
 */
#include "outgame/equipment/inventory/InventoryScene.h"

#include "app/main/MainServices.h"
#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "outgame/equipment/inventory/InventoryUI.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/windows/ItemSellWindow.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Inventory {
namespace {

constexpr char HeaderKey[] = "Inventory";

} // namespace

DESCRIBE(InventoryScene) {
    FIELDS(_ui, _detail);
    OPTIONAL_FIELDS(_illustDetail);
}

Routine InventoryScene::ReadyScene(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    co_await HomeSceneCommon::ReadyScene(args);
    co_await Until([] { return MainServices::UserData() != nullptr; });
    co_await Until([] { return MasterManager::Instance()->IsMasterLoaded(); });
    // The model is kept when the scene is readied again, so without a category argument the tab
    // used last stays current.
    if (!_model) {
        _model = std::make_shared<InventoryModel>();
    }
    if (args && args->IsExist(TamselDefine::InventorySceneArgInventoryCategory)) {
        _model->CurrentCategory =
            ParamArgumentsEx::Get<InventoryCategory>(args, TamselDefine::InventorySceneArgInventoryCategory);
    }
    // Built only after the category is settled, because Init reads the opening tab from the model.
    _uiController = std::make_shared<InventoryUIController>(_model, _ui, _detail, _illustDetail);
    _uiController->Init();
    _uiController->RefrectUI();
}

void InventoryScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
}

void InventoryScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    Owner().SetActive(false);
}

Routine InventoryScene::Resume(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    co_await HomeSceneCommon::Resume(args);
    // A screen over this one, such as the shop that an item's link opens, may have changed what the player holds.
    if (_uiController) {
        _uiController->Refresh();
    }
}

void InventoryScene::DisposeScene() {
    if (_uiController) {
        _uiController->Dispose();
    }
    Owner().SetActive(false);
}

} // namespace Tamsel::Inventory
