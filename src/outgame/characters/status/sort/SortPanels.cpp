/*
 * Holds the sort and filter panels for characters and equipment, each a view of toggles and
 * buttons driven by a controller. Init loads the stored setting, puts it on the controls and only
 * then listens to them. While a panel is open the handlers change the controller's copy and note
 * that something changed; Close saves the copy, plays the animation and reports to the caller
 * given to Open. Init has to run before Open, and Dispose releases the listeners and the view.
 */
#include "outgame/characters/status/sort/SortPanels.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "framework/storage/LocalFileManager.h"
#include "ui/toggles/BoolToggles.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "util/input/ButtonEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Sort {

DESCRIBE(CharacterSortTypeToggle) {
    FIELDS(_sortType, _offSprite, _onSprite);
    OPTIONAL_FIELDS(_image);
}

DESCRIBE(CharacterFilterTypeToggle) {
    FIELDS(_filterType, _offSprite, _onSprite);
    OPTIONAL_FIELDS(_image);
}

DESCRIBE(EquipmentFilterTypeToggle) {
    FIELDS(_filterType, _offSprite, _onSprite, _disableSprite);
    OPTIONAL_FIELDS(_image);
}

DESCRIBE(CharacterSortTypeToggleGroup) {}
DESCRIBE(CharacterFilterTypeToggleGroup) {}

DESCRIBE(CharacterSortUI) {
    FIELDS(SortToggleGroup, OrderAscendingSwitch, ResetButton, CloseButton, Animtor);
    OPTIONAL_FIELDS(FilterTypeToggles);
    // Open and Close play these states by name.
    type.States("Animtor", {"Open", "Close"});
}

DESCRIBE(EquipmentSortUI) {
    FIELDS(SortTypeToggleGroup, OrderAscendingSwitch, CloseButton, ResetButton, Animtor);
    OPTIONAL_FIELDS(FilterTypeToggles);
    type.States("Animtor", {"Open", "Close"});
}

namespace {

constexpr float ClickInterval = 1000;

/// The values of the filters that are on, in the order of the toggles.
template <class Toggle> auto FiltersOn(const std::vector<Ref<Toggle>>& toggles) {
    // The call to front() is never evaluated, only its type is used, so an empty list of toggles
    // is fine.
    std::vector<decltype(toggles.front()->Value())> on;
    for (const Ref<Toggle>& toggle : toggles) {
        if (toggle->IsOn()) {
            on.push_back(toggle->Value());
        }
    }
    // With all toggles off this is an empty list, which as a setting differs from an unset one.
    return on;
}

template <class List, class Value> bool Holds(const std::optional<List>& list, const Value& value) {
    // An unset list holds nothing, so its toggles start off.
    return list && std::ranges::find(*list, value) != list->end();
}

/// Disposes what every panel has.
template <class View> void DisposeView(View& view, UIToggleGroupBase& group) {
    // The group is passed in because the two views name that member differently.
    group.Dispose();
    for (const auto& toggle : view.FilterTypeToggles) {
        toggle->Dispose();
    }
    view.OrderAscendingSwitch->Dispose();
    ButtonEx::RemoveAllListeners(view.CloseButton);
    ButtonEx::RemoveAllListeners(view.ResetButton);
    view.Animtor->Dispose();
}

template <class View, class Toggle> void CollectFilters(View& view, std::vector<Ref<Toggle>>& filters) {
    // Cleared first, so collecting again does not list a toggle twice.
    filters.clear();
    // Inactive toggles count too, so this also works while the panel is hidden.
    for (const Ref<Toggle>& toggle : view.Owner().template GetComponentsInChildren<Toggle>(Inactive::Include)) {
        filters.push_back(toggle);
    }
}

} // namespace

// Toggles and views

void ShowToggleSprite(const Ref<Image>& image, std::shared_ptr<const Sprite> sprite) {
    if (image) {
        image->SetSprite(std::move(sprite));
    }
}

void EquipmentFilterTypeToggle::OnUpdateUI() {
    // A disabled toggle shows its own sprite whether it is on or off.
    if (!IsEnabled()) {
        if (_image) {
            _image->SetSprite(_disableSprite);
        }
        return;
    }
    ShowSprite(IsOn());
}

void EquipmentFilterTypeToggle::ResetImage() {
    _image = Owner().GetComponentInChildren<Image>(Inactive::Include);
}

void CharacterSortUI::Dispose() {
    DisposeView(*this, *SortToggleGroup);
}

void CharacterSortUI::ResetFilters() {
    CollectFilters(*this, FilterTypeToggles);
}

void EquipmentSortUI::Dispose() {
    DisposeView(*this, *SortTypeToggleGroup);
}

void EquipmentSortUI::ResetFilters() {
    CollectFilters(*this, FilterTypeToggles);
}

// The character panel

CharacterSortUIController::CharacterSortUIController(Ref<CharacterSortUI> ui) : _ui(std::move(ui)) {
    // The view outlives each screen's controller, so the back key must reach the newest one.
    OverlapWindowCtrl::SetOverlapWindow(_ui, [self = Ref(this)] { return self && self->Close(); });
}

void CharacterSortUIController::Init() {
    _setting = LocalFileManager::Load(Key, CharacterSortSetting{});
    _ui->OrderAscendingSwitch->SetOn(_setting.Ascending, true);
    _ui->SortToggleGroup->Init(static_cast<int>(_setting.SortType));
    for (const auto& toggle : _ui->FilterTypeToggles) {
        toggle->SetOn(Holds(_setting.FilterTypes, toggle->Value()), true);
    }
    // Listening starts after the controls have taken the stored values, so filling them does not
    // mark the setting as changed.
    _ui->SortToggleGroup->OnValueChanged.Add(this, &CharacterSortUIController::OnSortChanged);
    for (const auto& toggle : _ui->FilterTypeToggles) {
        toggle->OnValueChanged.Add(this, &CharacterSortUIController::OnFilterChanged);
    }
    _ui->OrderAscendingSwitch->OnValueChanged.Add(this, &CharacterSortUIController::OnOrderChanged);
    // The click registrations are kept so that Dispose can let go of them.
    _clicks.push_back(
        ButtonEx::SetOnClick(_ui->ResetButton, Bind(this, &CharacterSortUIController::ResetSetting), ClickInterval));
    _clicks.push_back(ButtonEx::SetOnClick(_ui->CloseButton, Bind(this, [this] { Close(); }), ClickInterval));
}

void CharacterSortUIController::Open(Action<bool> onClosed) {
    // The mark covers a single opening; what changed the last time is not reported again.
    _changed = false;
    _onClosed = std::move(onClosed);
    _ui->Owner().SetActive(true);
    _ui->Animtor->Play("Open");
    // SetAscending may have changed the direction since the switch was last set.
    _ui->OrderAscendingSwitch->SetOn(_setting.Ascending, true);
}

bool CharacterSortUIController::Close() {
    // Refused while an animation runs, so a second tap or the back key cannot start another
    // closing. The back key gets this result.
    if (_ui->Animtor->IsPlaying()) {
        return false;
    }
    // Choices made on the panel reach the file here; until then they live only in _setting.
    LocalFileManager::Save(Key, _setting);
    _ui->Animtor->Play("Close");
    _ui->Animtor->OnAnimationEnd().Add(this, [this] {
        // Hidden before the caller is told, so the callback already finds the panel inactive and
        // may open it again.
        _ui->Owner().SetActive(false);
        if (_onClosed) {
            _onClosed(_changed);
        }
    });
    return true;
}

void CharacterSortUIController::ResetSetting() {
    // Counts as a change even if the setting was already the default.
    _changed = true;
    _ui->SortToggleGroup->SetOn(0, false);
    for (const auto& toggle : _ui->FilterTypeToggles) {
        toggle->SetOn(false, true);
    }
    _ui->OrderAscendingSwitch->SetOn(false, true);
    // Assigned last, so it overrides what the handlers may have written while the controls were
    // being reset. OnFilterChanged, for one, stores an empty list. The file keeps the former
    // setting until the next save.
    _setting = CharacterSortSetting{};
}

void CharacterSortUIController::SetAscending(bool ascending) {
    // For changing the direction without the panel: it is saved at once, and neither the switch
    // nor the changed mark is touched.
    _setting.Ascending = ascending;
    LocalFileManager::Save(Key, _setting);
}

void CharacterSortUIController::Dispose() {
    // The controller's own click registrations go before the view clears its buttons.
    _clicks.clear();
    _ui->Dispose();
}

void CharacterSortUIController::OnSortChanged(CharacterSortType type) {
    _changed = true;
    _setting.SortType = type;
}

void CharacterSortUIController::OnOrderChanged(bool ascending) {
    _changed = true;
    _setting.Ascending = ascending;
}

void CharacterSortUIController::OnFilterChanged(CharacterFilterType) {
    _changed = true;
    // Rebuilt from all toggles rather than edited, so the order is that of the toggles: turning on
    // the third and then the first stores the first, then the third.
    _setting.FilterTypes = FiltersOn(_ui->FilterTypeToggles);
}

// The equipment panel

void EquipmentSortUIController::Init(EquipmentSortScene scene,
                                     std::optional<std::vector<EquipmentFilterType>> validateFilters) {
    _scene = scene;
    // Each scene has a key of its own, so a choice made in one does not show up in another. Close
    // and SetAscending save under the same key, so Init has to come first.
    _saveKey = Format(KeyFormat, EnumToString(scene));
    _setting = LocalFileManager::Load(_saveKey, EquipmentSortSetting{});
    if (scene == EquipmentSortScene::ChangeEquipment && _setting.FilterTypes) {
        // The change screen offers only the roles of the character at hand.
        std::erase_if(*_setting.FilterTypes, EquipmentFilterTypeEx::IsRole);
    }
    _ui->OrderAscendingSwitch->SetOn(_setting.Ascending, true);
    _ui->SortTypeToggleGroup->Init(static_cast<int>(_setting.SortType));
    for (const auto& toggle : _ui->FilterTypeToggles) {
        // Without a list of valid filters all toggles are enabled; with one, only those it names.
        toggle->SetEnabled(!validateFilters || Holds(validateFilters, toggle->Value()));
        toggle->SetOn(Holds(_setting.FilterTypes, toggle->Value()), true);
    }
    // As on the character panel, listening starts once the stored values are in place.
    _ui->SortTypeToggleGroup->OnValueChanged.Add(this, &EquipmentSortUIController::OnSortChanged);
    for (const auto& toggle : _ui->FilterTypeToggles) {
        toggle->OnValueChanged.Add(this, &EquipmentSortUIController::OnFilterChanged);
    }
    _ui->OrderAscendingSwitch->OnValueChanged.Add(this, &EquipmentSortUIController::OnOrderChanged);
    _clicks.push_back(
        ButtonEx::SetOnClick(_ui->ResetButton, Bind(this, &EquipmentSortUIController::ResetSetting), ClickInterval));
    _clicks.push_back(
        ButtonEx::SetOnClick(_ui->CloseButton, Bind(this, &EquipmentSortUIController::Close), ClickInterval));
}

void EquipmentSortUIController::Open(Action<bool> onClosed) {
    _changed = false;
    _onClosed = std::move(onClosed);
    _ui->Owner().SetActive(true);
    _ui->Animtor->Play("Open");
    // Brings the switch into line with a direction set through SetAscending in the meantime.
    _ui->OrderAscendingSwitch->SetOn(_setting.Ascending, true);
}

void EquipmentSortUIController::Close() {
    // Saved before the animation, so the setting is handed over for storing even if the
    // animation's end is never reached.
    LocalFileManager::Save(_saveKey, _setting);
    _ui->Animtor->Play("Close");
    _ui->Animtor->OnAnimationEnd().Add(this, [this] {
        _ui->Owner().SetActive(false);
        if (_onClosed) {
            // Passes true if a control was used or the setting was reset since Open, even if the
            // values ended up as they were.
            _onClosed(_changed);
        }
    });
}

void EquipmentSortUIController::ResetSetting() {
    _changed = true;
    _ui->SortTypeToggleGroup->SetOn(0, false);
    for (const auto& toggle : _ui->FilterTypeToggles) {
        toggle->SetOn(false, true);
    }
    _ui->OrderAscendingSwitch->SetOn(false, true);
    // Last for the same reason as on the character panel: handlers run by the lines above must not
    // have the final say.
    _setting = EquipmentSortSetting{};
}

void EquipmentSortUIController::SetAscending(bool ascending) {
    _setting.Ascending = ascending;
    // Writes the whole setting, so choices made on an open panel are stored along with the
    // direction.
    LocalFileManager::Save(_saveKey, _setting);
}

void EquipmentSortUIController::Dispose() {
    _clicks.clear();
    _ui->Dispose();
}

void EquipmentSortUIController::OnSortChanged(EquipmentSortType type) {
    _changed = true;
    _setting.SortType = type;
}

void EquipmentSortUIController::OnOrderChanged(bool ascending) {
    _changed = true;
    _setting.Ascending = ascending;
}

void EquipmentSortUIController::OnFilterChanged(EquipmentFilterType) {
    _changed = true;
    // The argument names only the toggle that changed; the full list is read from the view
    // instead.
    _setting.FilterTypes = FiltersOn(_ui->FilterTypeToggles);
}

} // namespace Tamsel::Sort

namespace Tamsel {

// The type belongs to Tamsel and not to Tamsel::Sort, so it is described out here.
DESCRIBE(EquipmentFilterTypeToggleGroup) {}

} // namespace Tamsel
