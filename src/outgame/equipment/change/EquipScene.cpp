/*
 * Runs the equipment change screen by joining two controllers, one for the worn and picked panels
 * and one for the list of pieces. ReadyScene builds both for the character in the arguments and
 * links them: a pick in the list goes to the panels, and a change reported by the panels redraws
 * the list's cells. Being covered by another screen only switches the node off, so both
 * controllers keep their state for Resume.
 */
#include "outgame/equipment/change/EquipScene.h"

#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "outgame/equipment/change/EquipmentChange.h"
#include "outgame/equipment/change/EquipmentList.h"
#include "outgame/home/common/HomeCommon.h"
#include "userdata/models/PossessorCharacter.h"
#include "userdata/records/OwnedRecords.h"
#include "util/arguments/TamselDefine.h"

namespace Tamsel::Equip {

DESCRIBE(EquipScene) {
    FIELDS(_changeUI, _listUI);
}

Routine EquipScene::ReadyScene(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    co_await HomeSceneCommon::ReadyScene(args);
    const auto character = ParamArgumentsEx::Find<UserCharacter>(args, TamselDefine::EquipChara);
    // The detail models built below look up item rows in their constructor, so the master tables
    // have to be loaded first.
    co_await Until([] { return MasterManager::Instance()->IsMasterLoaded(); });
    if (!character || !PossessorCharacter::Instance().Find(character->CharaID)) {
        // Nothing to dress: back to the screen below, as the back key would.
        Log::Warning("the equipment change was opened without a character of the player's");
        GoBack();
        co_return;
    }

    _changeUIController =
        std::make_shared<EquipmentChangeUIController>(std::make_shared<EquipmentChangeModel>(character), _changeUI);
    _changeUIController->Init();
    _changeUIController->RefrectUI();

    _listUIController =
        std::make_shared<EquipmentListUIController>(std::make_shared<EquipmentListModel>(character->CharaID), _listUI);
    // The two controllers hold callbacks to each other, so these capture raw pointers; shared ones
    // would form a cycle that keeps both alive.
    _changeUIController->OnUpdate =
        Bind(_listUIController.get(), [list = _listUIController.get()] { list->RefrectCells(); });
    _listUIController->Init();
    _listUIController->RefrectUI();
    _listUIController->OnSelected =
        Bind(_changeUIController.get(),
             [change = _changeUIController.get()](EquipmentItemPtr item) { change->SetSelectedEquipment(item); });
}

void EquipScene::StartScene() {
    HomeSceneCommon::StartScene();
    if (const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance()) {
        common->SetHomeHeader(HeaderKey);
    }
}

void EquipScene::Overwritten() {
    HomeSceneCommon::Overwritten();
    Owner().SetActive(false);
}

Routine EquipScene::Resume(ParamArgumentsPtr args) {
    Owner().SetActive(true);
    co_await HomeSceneCommon::Resume(args);
}

void EquipScene::DisposeScene() {
    // Both controllers are still null when ReadyScene went back without a character.
    if (_changeUIController) {
        _changeUIController->Dispose();
    }
    if (_listUIController) {
        _listUIController->Dispose();
    }
    Owner().SetActive(false);
}

} // namespace Tamsel::Equip
