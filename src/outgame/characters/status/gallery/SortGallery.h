#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamsel::Sort {
class CharacterSortUI;
class CharacterSortUIController;
class EquipmentSortUI;
class EquipmentSortUIController;
} // namespace Tamsel::Sort

namespace Tamsel::Status {
class LiftOrderSwitch;
class SortUI;
class SortUICtrl;
} // namespace Tamsel::Status

namespace Tamsel {

/// The gallery's page of sort panels: the character and equipment panels, which keep their choice in files, and the
/// older panel with its direction switch. Each says what it keeps once it has closed.
class SortGallery : public Component {
    DESCRIBED(SortGallery, Component);

    void WhenStarted() override;
    void WhenDestroyed() override;
    void OpenCharacters();
    void OpenEquipment();
    void OpenOlder();
    void ShowCharacters(bool changed);
    void ShowEquipment(bool changed);
    void ShowOlder();

    Ref<Sort::CharacterSortUI> _characterPanel;
    Ref<Sort::EquipmentSortUI> _equipmentPanel;
    Ref<Status::SortUICtrl> _olderPanel;
    Ref<Status::LiftOrderSwitch> _olderOrder;
    Ref<Button> _olderClose;
    Ref<Text> _characterStatus;
    Ref<Text> _equipmentStatus;
    Ref<Text> _olderStatus;
    std::shared_ptr<Sort::CharacterSortUIController> _characters;
    std::shared_ptr<Sort::EquipmentSortUIController> _equipment;
};

} // namespace Tamsel
