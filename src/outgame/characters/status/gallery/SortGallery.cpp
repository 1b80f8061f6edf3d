/*
 * Runs the character, equipment and older sort panels side by side and prints what each has
 * stored. The first two work through controllers that hold their setting and report back on
 * closing. The older panel has no controller here: its handlers load, alter and save the shared
 * setting themselves, then print it again. WhenStarted must have run before a panel is opened,
 * since it makes the controllers.
 */
#include "outgame/characters/status/gallery/SortGallery.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "outgame/characters/status/sort/SortPanels.h"
#include "outgame/characters/status/sort/SortUI.h"
#include "util/extensions/EnumEx.h"

namespace Tamsel {

DESCRIBE(SortGallery) {
    FIELDS(_characterPanel, _equipmentPanel, _olderPanel, _olderOrder, _olderClose, _characterStatus, _equipmentStatus,
           _olderStatus);
    METHODS(OpenCharacters, OpenEquipment, OpenOlder);
}

namespace {

template <class List> std::string Names(const std::optional<List>& list) {
    // A list that was never chosen reads differently from one that was chosen and left empty.
    if (!list) {
        return "none chosen";
    }
    std::string names;
    for (const auto& value : *list) {
        // The separator goes before each name but the first, so two values read as "A, B".
        names += (names.empty() ? "" : ", ") + EnumToString(value);
    }
    return names.empty() ? "none" : names;
}

/// What the equipment change screen lets a character with only the attacker's role use.
const std::vector<EquipmentFilterType> AttackerFilters = {
    EquipmentFilterType::Rarity1, EquipmentFilterType::Rarity2, EquipmentFilterType::Rarity3,
    EquipmentFilterType::Rarity4, EquipmentFilterType::Rarity5, EquipmentFilterType::RoleAttacker};

} // namespace

void SortGallery::WhenStarted() {
    _characters = std::make_shared<Sort::CharacterSortUIController>(_characterPanel);
    _characters->Init();
    _equipment = std::make_shared<Sort::EquipmentSortUIController>(_equipmentPanel);
    // Toggles outside AttackerFilters are disabled.
    _equipment->Init(Sort::EquipmentSortScene::ChangeEquipment, AttackerFilters);
    const Status::SortSetting older = Status::SortSettingManager::Load(Status::SortType::CharaList);
    // Set before the handler is attached, so the stored value is not taken for a choice of the
    // user.
    _olderOrder->SetValue(older.LiftOrder);
    _olderOrder->OnValueChanged = Bind(this, [this](Status::LiftOrder order) {
        // Loaded afresh, because the panel below saves other fields of the same setting; writing
        // back the copy from the start would undo them.
        Status::SortSetting setting = Status::SortSettingManager::Load(Status::SortType::CharaList);
        if (setting.LiftOrder != order) {
            setting.LiftOrder = order;
            Status::SortSettingManager::Save(Status::SortType::CharaList, setting);
        }
        ShowOlder();
    });
    _olderPanel->Init(older, Bind(this, [this](SortOrder order, int pickups) {
                          Status::SortSetting setting = Status::SortSettingManager::Load(Status::SortType::CharaList);
                          // Saves only on a real difference, and leaves LiftOrder as the switch
                          // last stored it.
                          if (setting.SortOrder != order || setting.PickupOrder != pickups) {
                              setting.SortOrder = order;
                              setting.PickupOrder = pickups;
                              Status::SortSettingManager::Save(Status::SortType::CharaList, setting);
                          }
                          ShowOlder();
                      }));
    // The window part, SortUI, sits on the same object as the panel's SortUICtrl.
    _olderClose->OnClick.Add(this, [this] { _olderPanel->GetComponent<Status::SortUI>()->Close(); });
    // The controllers loaded their settings in Init, so the texts can be filled before a panel has
    // been opened.
    ShowCharacters(false);
    ShowEquipment(false);
    ShowOlder();
}

void SortGallery::WhenDestroyed() {
    // The controllers are null if the component is destroyed before it started.
    if (_characters) {
        _characters->Dispose();
    }
    if (_equipment) {
        _equipment->Dispose();
    }
}

void SortGallery::OpenCharacters() {
    // ShowCharacters runs once the closing animation has ended, and is told whether something was
    // touched while the panel was open.
    _characters->Open(Bind(this, &SortGallery::ShowCharacters));
}

void SortGallery::OpenEquipment() {
    _equipment->Open(Bind(this, &SortGallery::ShowEquipment));
}

void SortGallery::OpenOlder() {
    _olderPanel->GetComponent<Status::SortUI>()->Open();
}

void SortGallery::ShowCharacters(bool changed) {
    // Reads from the controller, not from the file; a text might end in "descending; filters: none
    // (changed)".
    _characterStatus->SetText(Format("{0}, {1}; filters: {2}{3}", EnumToString(_characters->SortType()),
                                     _characters->IsAscending() ? "ascending" : "descending",
                                     Names(_characters->FilterTypes()), changed ? " (changed)" : ""));
}

void SortGallery::ShowEquipment(bool changed) {
    _equipmentStatus->SetText(Format("{0}, {1}; filters: {2}{3}", EnumToString(_equipment->SortType()),
                                     _equipment->IsAscending() ? "ascending" : "descending",
                                     Names(_equipment->FilterTypes()), changed ? " (changed)" : ""));
}

void SortGallery::ShowOlder() {
    // Reads the stored setting, so the text shows what was saved and not what the controls
    // display.
    const Status::SortSetting setting = Status::SortSettingManager::Load(Status::SortType::CharaList);
    _olderStatus->SetText(Format("{0} {1}; filters {2}", Status::SortOrderEx::GetName(setting.SortOrder),
                                 EnumEx::GetValue<std::string>(setting.LiftOrder), setting.PickupOrder));
}

} // namespace Tamsel
