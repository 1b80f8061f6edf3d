/*
 * Declares the equipment change screen, which ties two views to the controllers that ReadyScene
 * builds for them. The views are described fields, while the controllers exist only once a
 * character has been accepted.
 */
#pragma once

#include "outgame/home/common/HomeSceneBase.h"

namespace Tamsel::Equip {

class EquipmentChangeUI;
class EquipmentChangeUIController;
class EquipmentListUI;
class EquipmentListUIController;

/// The equipment change screen: what one character wears in its first slot, and the pieces it may wear instead.
class EquipScene final : public Home::HomeSceneBase<EquipScene> {
    DESCRIBED(EquipScene, Component);

public:
    // StartScene hands this key to the common layer to choose the header.
    static constexpr char HeaderKey[] = "Equip";

    void AwakeScene() override {}
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override;
    void Overwritten() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void DisposeScene() override;

    // Null until ReadyScene has built the controllers, so a caller that comes earlier has to
    // check.
    const std::shared_ptr<EquipmentChangeUIController>& ChangeController() const { return _changeUIController; }
    const std::shared_ptr<EquipmentListUIController>& ListController() const { return _listUIController; }

private:
    Ref<EquipmentChangeUI> _changeUI;
    Ref<EquipmentListUI> _listUI;
    std::shared_ptr<EquipmentChangeUIController> _changeUIController;
    std::shared_ptr<EquipmentListUIController> _listUIController;
};

} // namespace Tamsel::Equip
